/*
 * Draws a fixed scene of lit balls straight to the screen with plain OpenGL. The constructor
 * builds and uploads one ball mesh and works out where its copies go; Draw sets the state it needs
 * and draws that mesh once for each place, changing only the ball uniform in between. The places
 * depend on nothing but the screen size, so runs of the same size draw the same picture. Both need
 * a current OpenGL context.
 */
#include "bench/speed/BareFrame.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"

namespace {

constexpr int kBalls = 302, kSlices = 16, kStacks = 10;  // 2 * 16 * 9 = 288 triangles a ball.
constexpr float kFieldOfView = 70, kNearest = 6, kDepth = 8;
// Of the screen's height, for a ball at any depth. With this many, they cover it one and a half times over.
constexpr float kBallHeight = 0.106f;

// On a unit ball around the origin a point is its own normal, and scaling it evenly does not turn
// it.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;
uniform vec4 ball;  // Centre and radius.
out vec3 normal;

void main() {
    normal = position;
    gl_Position = worldToClip * vec4(ball.xyz + position * ball.w, 1);
})";

// kToSun already has length 1, as 0.2304 + 0.36 + 0.4096 = 1, but interpolation shortens the
// normal, which is why it is normalized. Sides turned from the sun keep a quarter of the colour.
constexpr const char* kFragmentShader = R"(
in vec3 normal;
out vec4 pixel;

void main() {
    const vec3 kToSun = vec3(.48, .6, -.64);
    float sun = max(dot(normalize(normal), kToSun), 0.);
    pixel = vec4(vec3(.8, .55, .35) * (.25 + .75 * sun), 1);
})";

// A unit ball, with a point at each pole and rings between.
struct Ball {
    std::vector<Vec3> points;
    std::vector<GLushort> corners;
};

// Two poles and nine rings of 16 make 146 points, which fit 16-bit indices. Each slice gives 1 + 8
// * 2 + 1 = 18 triangles. All have to be wound the same way, because Draw culls by winding.
Ball MakeBall() {
    Ball ball;
    ball.points.push_back({0, 1, 0});
    for (int stack = 1; stack < kStacks; ++stack) {
        const float polar = glm::pi<float>() * stack / kStacks;
        for (int slice = 0; slice < kSlices; ++slice) {
            const float around = glm::two_pi<float>() * slice / kSlices;
            ball.points.push_back(
                {std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)});
        }
    }
    ball.points.push_back({0, -1, 0});

    // The last slice closes on the first point of its ring: ring(2, 16) is 1 + 16 + 0 = 17, the
    // same as ring(2, 0).
    const auto ring = [](int stack, int slice) {
        return static_cast<GLushort>(1 + (stack - 1) * kSlices + slice % kSlices);
    };
    const auto south = static_cast<GLushort>(ball.points.size() - 1);
    for (int slice = 0; slice < kSlices; ++slice) {
        ball.corners.insert(ball.corners.end(), {0, ring(1, slice + 1), ring(1, slice)});
        for (int stack = 1; stack + 1 < kStacks; ++stack) {
            const GLushort a = ring(stack, slice), b = ring(stack, slice + 1), c = ring(stack + 1, slice),
                           d = ring(stack + 1, slice + 1);
            ball.corners.insert(ball.corners.end(), {a, b, d, a, d, c});
        }
        ball.corners.insert(ball.corners.end(), {south, ring(kStacks - 1, slice), ring(kStacks - 1, slice + 1)});
    }
    return ball;
}

}  // namespace

struct BareFrame::Objects {
    GlProgram program{kVertexShader, kFragmentShader};
    GlVertexArray layout;
    GlBuffer points, corners;
    GLsizei cornerCount = 0;
    Mat4 worldToClip;
    std::vector<Vec4> balls;
};

BareFrame::BareFrame(glm::ivec2 screenSize) : objects(std::make_unique<Objects>()), size(screenSize) {
    const Ball ball = MakeBall();
    objects->cornerCount = static_cast<GLsizei>(ball.corners.size());
    glBindVertexArray(objects->layout);
    glBindBuffer(GL_ARRAY_BUFFER, objects->points);
    glBufferData(GL_ARRAY_BUFFER, std::span(ball.points).size_bytes(), ball.points.data(), GL_STATIC_DRAW);
    SetVertexAttribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
    // The vertex array remembers the index buffer bound while it is itself bound, so Draw needs to
    // bind only the layout.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, objects->corners);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(ball.corners).size_bytes(), ball.corners.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    const float aspect = static_cast<float>(size.x) / size.y;
    objects->worldToClip = glm::perspective(glm::radians(kFieldOfView), aspect, 0.1f, 100.f);
    const float halfHeightPerMetre = std::tan(glm::radians(kFieldOfView) / 2);
    // A low-discrepancy sequence spreads them evenly, and the same in every run.
    constexpr double kPlastic = 1.32471795724474602596;
    for (int i = 0; i < kBalls; ++i) {
        // Ball 0 comes out at 0.5 and 0.5, ball 1 at about 0.25 and 0.07, as shares of the view.
        const float across = std::fmod(0.5 + i / kPlastic, 1.0), up = std::fmod(0.5 + i / (kPlastic * kPlastic), 1.0);
        const float depth = kNearest + kDepth * std::fmod(0.5 + i * 0.6180339887, 1.0);
        const float halfHeight = depth * halfHeightPerMetre;
        // The radius grows with depth, so all the balls look equally big: at depth 10 half the
        // view is about 7.0 high and the radius 0.74.
        objects->balls.push_back(
            {(2 * across - 1) * halfHeight * aspect, (2 * up - 1) * halfHeight, depth, kBallHeight * halfHeight});
    }
    // Near to far, as a renderer would.
    std::ranges::sort(objects->balls, {}, [](const Vec4& ball) { return ball.z; });
}

// The unique_ptr can destroy Objects only where the type is complete, so this cannot move to the
// header.
BareFrame::~BareFrame() = default;

void BareFrame::Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // glClear leaves the depth buffer alone while depth writes are masked, so this has to come
    // before it.
    glDepthMask(GL_TRUE);
    glDepthRangef(0, 1);
    glEnable(GL_CULL_FACE);
    // The world is left-handed, so a ball wound anticlockwise from outside is clockwise on the screen.
    glFrontFace(GL_CW);
    glClearColor(0.55f, 0.65f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    objects->program.Use();
    glUniformMatrix4fv(objects->program.Uniform("worldToClip"), 1, GL_FALSE, &objects->worldToClip[0][0]);
    const GLint ball = objects->program.Uniform("ball");
    glBindVertexArray(objects->layout);
    for (const Vec4& place : objects->balls) {
        glUniform4fv(ball, 1, &place.x);
        glDrawElements(GL_TRIANGLES, objects->cornerCount, GL_UNSIGNED_SHORT, nullptr);
    }
    glBindVertexArray(0);
}
