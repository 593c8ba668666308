#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gameplay/Stage.h"
#include "tests/scenes/DeskTest.h"

namespace {

// The dot over the edges of each control on the desk, checked against what is drawn there.
class Aim : public DeskTest {
protected:
    static constexpr std::string_view kControls[] = {"Refuse", "Admit", "X-ray", "Spray", "Needle", "Cloth"};
    // Inside and outside an edge, on the screen. A collider hugs each piece of a model, but fills in where the piece is
    // not convex, as at the cloth's rumples and the x-ray's grip, by up to some pixels.
    static constexpr float kStepPixels = 8;
    // Under a pixel, at the desk.
    static constexpr float kFineDegrees = 0.05f;

    Aim() {
        BeginShift();
        player.AwaitGuest();
    }

    // Each shown triangle of the object's models, in the world.
    template <class Visit>
    static void ForEachDrawnTriangle(const Object& object, Visit visit) {
        if (const auto renderer = object.Get<MeshRenderer>(); renderer && renderer->mesh && object.IsActive()) {
            const Mat4& world = object.WorldMatrix();
            const Mesh& mesh = *renderer->mesh;
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                std::array<Vec3, 3> corners;
                for (int corner = 0; corner < 3; ++corner)
                    corners[corner] = world * Vec4(mesh.vertices[mesh.indices[i + corner]].position, 1);
                visit(corners);
            }
        }
        for (const Object* child : object.Children()) ForEachDrawnTriangle(*child, visit);
    }
    static std::optional<float> DistanceToDrawn(const Object& object, const Ray& ray) {
        std::optional<float> nearest;
        ForEachDrawnTriangle(object, [&](const std::array<Vec3, 3>& corners) {
            const Vec3 side1 = corners[1] - corners[0], side2 = corners[2] - corners[0];
            const Vec3 across = glm::cross(ray.direction, side2);
            const float determinant = glm::dot(side1, across);
            if (std::abs(determinant) < 1e-12f) return;
            const Vec3 fromCorner = ray.origin - corners[0];
            const float u = glm::dot(fromCorner, across) / determinant;
            const Vec3 up = glm::cross(fromCorner, side1);
            const float v = glm::dot(ray.direction, up) / determinant, distance = glm::dot(side2, up) / determinant;
            if (u >= 0 && v >= 0 && u + v <= 1 && distance > 0 && (!nearest || distance < *nearest)) nearest = distance;
        });
        return nearest;
    }
    // The control that shows under the dot, if any does.
    static Ref<Object> ControlDrawnUnderTheDot() {
        const Camera& camera = *Camera::Main();
        const Ray ray = camera.ScreenPointToRay(Vec2(glm::ivec2(camera.PixelSize()) / 2));
        Ref<Object> drawn;
        float nearest = INFINITY;
        for (const std::string_view name : kControls) {
            const Ref<Object> control = FindNamed(name);
            if (const auto distance = DistanceToDrawn(*control, ray); distance && *distance < nearest) {
                nearest = *distance;
                drawn = control;
            }
        }
        return drawn;
    }
    static Ref<Object> ControlInFocus() {
        const Ref<IInteractable> focused = InteractionHandler::Instance()->Focused();
        for (const std::string_view name : kControls) {
            const Ref<Object> control = FindNamed(name);
            if (focused && control->Get<IInteractable>() == focused) return control;
        }
        return nullptr;
    }
    // With the view on the control, a point on each side of each of its four outermost corners on the screen, as a
    // point in the world to aim at.
    std::vector<Vec3> AroundTheEdges(std::string_view name) {
        player.FocusOn(name);
        const Camera& camera = *Camera::Main();
        std::vector<Vec2> drawn;
        ForEachDrawnTriangle(*FindNamed(name), [&](const std::array<Vec3, 3>& corners) {
            for (const Vec3& corner : corners) drawn.push_back(*camera.WorldToScreen(corner));
        });
        std::vector<Vec3> points;
        for (const Vec2& way : {kRight2, -kRight2, kUp2, -kUp2}) {
            const Vec2 edge = *std::ranges::max_element(drawn, {}, [&](Vec2 point) { return glm::dot(point, way); });
            for (const float step : {-kStepPixels, kStepPixels})
                points.push_back(camera.ScreenPointToRay(edge + way * step).At(2));
        }
        return points;
    }

    static constexpr Vec2 kRight2{1, 0}, kUp2{0, 1};
};

TEST_F(Aim, TheDotPicksTheControlThatIsDrawnUnderItAndNoOtherAtEveryEdge) {
    for (const std::string_view name : kControls) {
        for (const Vec3& point : AroundTheEdges(name)) {
            player.AimAt(point, kFineDegrees);
            RunFor(0.1);
            const Ref<Object> drawn = ControlDrawnUnderTheDot();
            SCOPED_TRACE(fmt::format("by the edge of {}, over {}", name, drawn ? drawn->name : "no control"));
            EXPECT_EQ(ControlInFocus(), drawn);
            for (const std::string_view other : kControls) {
                const std::string& caption = FindNamed(other)->Get<scenes::Caption>()->aimedAt;
                EXPECT_EQ(ScreenSays(caption), drawn && drawn->name == other) << "the hint";
            }
        }
    }
}

// Where the aim once took the other button.
TEST_F(Aim, InteractByTheEdgeOfAButtonThatFacesTheOtherDecidesAsThatButton) {
    const struct {
        std::string_view button;
        Vec2 towardsTheOther;
        bool admits;
    } edges[] = {{"Admit", {-1, 0}, true}, {"Refuse", {1, 0}, false}};
    for (const auto& [button, towardsTheOther, admits] : edges) {
        SCOPED_TRACE(button);
        const Guest guest(&player.AwaitGuest());
        const std::vector<Vec3> around = AroundTheEdges(button);
        // Just inside the edge.
        player.AimAt(towardsTheOther.x < 0 ? around[2] : around[0], kFineDegrees);
        RunFor(0.1);
        ASSERT_EQ(ControlDrawnUnderTheDot(), FindNamed(button));
        player.Press(Key::F);
        EXPECT_EQ(Line().AwaitingDecision(), nullptr);
        // The hotel's door is on the right, and the way out on the left.
        Await(admits ? "the guest to walk to the hotel" : "the guest to walk away",
              [&] { return guest && (admits ? guest->Owner().Position().x > 1 : guest->Owner().Position().x < -1); });
    }
}

}  // namespace
