/*
 * Keeps an entry for each path, with a type, a maker and the object once it has been made.
 * Registration stores only the maker; the first load that asks for the matching type runs it and
 * keeps the result, which later loads share. Templates and JSON texts go through the same entries.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/PerRun.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"

namespace {

struct Resource {
    const std::type_info* type = &typeid(void);
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
};

struct Registry : std::map<std::string, Resource, std::less<>> {};

}  // namespace

void Resources::detail::Register(std::string path, const std::type_info& type,
                                 std::function<std::shared_ptr<void>()> make) {
    // Registering a path again replaces the whole entry, so the registry lets go of what was
    // already made and the next load runs the new maker.
    PerRun<Registry>()[std::move(path)] = {&type, std::move(make)};
}

std::shared_ptr<void> Resources::detail::Load(std::string_view path, const std::type_info& type) {
    const auto found = PerRun<Registry>().find(path);
    if (found == PerRun<Registry>().end() || *found->second.type != type) return nullptr;
    Resource& resource = found->second;
    // Templates that a resource makes last as long as it does.
    if (!resource.made) PerRun<World>().Build(PerRun<World>().kept, [&] { resource.made = resource.make(); });
    return resource.made;
}

void Resources::RegisterTemplate(std::string path, std::function<void(Object&)> build) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name;
    // "props/Crate" gives "Crate".
    const std::string name = path.substr(path.rfind('/') + 1);
    Register<Ref<Object>>(std::move(path), [name, build = std::move(build)] {
        Object& root = Object::CreateTemplate(name);
        build(root);
        return std::make_shared<Ref<Object>>(root);
    });
}

Ref<Object> Resources::LoadTemplate(std::string_view path) {
    const auto root = Load<Ref<Object>>(path);
    return root ? *root : nullptr;
}

std::optional<std::string> Resources::LoadJsonText(std::string_view path) {
    if (PerRun<Registry>().contains(path)) {
        const auto text = Load<std::string>(path);
        return text ? std::optional(*text) : std::nullopt;
    }
    return Files::ReadProgramFile(Host::Current().ResourceFolder() / (std::string(path) + ".json"));
}

void Resources::RegisterJsonText(std::string path, std::string text) {
    Register<std::string>(std::move(path), [text = std::move(text)] { return std::make_shared<std::string>(text); });
}

// Leaves an entry of type void with no maker: Load sees a type that does not match, and
// LoadJsonText finds the path and so does not turn to the file.
void Resources::Remove(std::string path) { PerRun<Registry>()[std::move(path)] = {}; }
