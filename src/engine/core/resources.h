#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace polvera {

/// The resource store: things made on first use, found by path and shared until nobody holds them.
///
///     Resources::Register<Mesh>("Props/Cone", MakeCone);
///     std::shared_ptr<Mesh> cone = Resources::Load<Mesh>("Props/Cone");
class Resources {
public:
    /// `make` returns a T or a shared pointer to one.
    template <typename T, typename Make>
    static void Register(std::string path, Make make) {
        Add(std::move(path), {false, &typeid(T), [make](std::string_view) { return Share<T>(make()); }});
    }

    /// Serves every path that starts with `prefix`. `make` is given the rest of it and may answer with null.
    template <typename T, typename Make>
    static void RegisterFolder(std::string prefix, Make make) {
        Add(std::move(prefix), {true, &typeid(T), [make](std::string_view name) { return Share<T>(make(name)); }});
    }

    /// Throws when there is no T at the path.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<T> resource = TryLoad<T>(path);
        if (!resource) ThrowMissing(path, typeid(T));
        return resource;
    }

    /// Null when there is no T at the path.
    template <typename T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(Fetch(path, &typeid(T))));
    }

    /// For what only the code that makes it asks for: shared under the path like any resource, with no registration.
    template <typename T, typename Make>
    static std::shared_ptr<T> Shared(std::string_view path, Make make) {
        if (std::shared_ptr<T> resource = TryLoad<T>(path)) return resource;
        std::shared_ptr<T> resource = Share<T>(make());
        Keep(path, typeid(T), resource);
        return resource;
    }

    /// Makes the resource now, whatever its type. Throws when there is none.
    static std::shared_ptr<const void> Preload(std::string_view path);
    /// Forgets what nobody else holds; it is made again when next asked for.
    static void ReleaseUnused();

private:
    struct Maker {
        bool isFolder;
        const std::type_info* type;
        std::function<std::shared_ptr<const void>(std::string_view)> make;
    };
    struct Store;

    template <typename T>
    static std::shared_ptr<T> Share(std::shared_ptr<T> resource) {
        return resource;
    }
    template <typename T>
    static std::shared_ptr<T> Share(T resource) {
        return std::make_shared<T>(std::move(resource));
    }

    static Store& GetStore();
    static void Add(std::string path, Maker maker);
    static void Keep(std::string_view path, const std::type_info& type, std::shared_ptr<const void> resource);
    /// A null type accepts any.
    static std::shared_ptr<const void> Fetch(std::string_view path, const std::type_info* type);
    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);
};

}  // namespace polvera
