#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Object.h"

// What the game loads by path: files under resources/, and assets and templates made by code. Those made by code are
// registered before the first scene, made on first use and kept for the run.
namespace Resources {

namespace detail {
void Register(std::string path, const std::type_info& type, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Load(std::string_view path, const std::type_info& type);
}  // namespace detail

template <class T>
void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
    detail::Register(std::move(path), typeid(T),
                     [make = std::move(make)] { return std::const_pointer_cast<std::remove_const_t<T>>(make()); });
}

// Null when there is no such resource, or it is no T.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(detail::Load(path, typeid(T)));
}

// `build` fills a template root that is named after the path's last part.
void RegisterTemplate(std::string path, std::function<void(Object&)> build);
Ref<Object> LoadTemplate(std::string_view path);

// The content of resources/<path>.json, unless a text has been registered under the path.
std::optional<std::string> LoadJsonText(std::string_view path);
void RegisterJsonText(std::string path, std::string text);

// From now on the path has no resource, not even a file.
void Remove(std::string path);

}  // namespace Resources
