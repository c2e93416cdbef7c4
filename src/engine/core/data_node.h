#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace polvera {

/// A checked view of a place in a JSON file that people edit. Whatever is missing or of the wrong kind throws a
/// FatalError naming file and member: "assets/cars.json: cars[2].mass: expected a number".
///
///     const float mass = car["mass"].As<float>();
///     car.Read("grip", tuning.grip);  // keeps the default when the member is absent
class DataNode {
public:
    static DataNode Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view member) const;
    DataNode operator[](std::string_view member) const;
    std::optional<DataNode> Find(std::string_view member) const;

    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    std::vector<DataNode> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, DataNode>> Members() const;

    /// The members of an object whose keys are the names of an enumeration, in the file's order.
    template <Enum E>
    std::vector<std::pair<E, DataNode>> MembersBy() const {
        std::vector<std::pair<E, DataNode>> members;
        for (const auto& [name, node] : Members()) members.emplace_back(EnumNamed<E>(name), node);
        return members;
    }

    /// T is bool, int, float, std::string, Vec2, Vec3, Color ("#RRGGBB"), an enumeration (by name), a vector of these,
    /// a map from an enumeration to them, or a type with `static T FromData(const DataNode&)`.
    template <typename T>
    T As() const {
        T value{};
        Into(value);
        return value;
    }

    template <typename T>
    T Get(std::string_view member, T fallback) const {
        Read(member, fallback);
        return fallback;
    }

    /// Overwrites the value if the member is there.
    template <typename T>
    void Read(std::string_view member, T& value) const {
        if (const auto node = Find(member)) node->Into(value);
    }

    /// The member of E with this name, for names that are the keys of this object.
    template <Enum E>
    E EnumNamed(std::string_view name) const {
        const std::optional<E> value = ParseEnum<E>(name);
        if (!value) Fail("unknown name \"" + std::string(name) + '"');
        return *value;
    }

    /// This object laid over a base: its members win, and objects are merged member by member.
    DataNode Over(const DataNode& base) const;
    /// Refuses members other than these, which catches misspelt optional ones.
    void AllowOnly(std::initializer_list<std::string_view> members) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    using Json = nlohmann::ordered_json;

    DataNode(std::shared_ptr<const Json> json, std::string file, std::string path);
    DataNode Child(const Json& child, std::string childPath) const;
    DataNode Member(const Json& child, std::string_view name) const;
    const Json& Object() const;

    void Into(bool& value) const;
    void Into(int& value) const;
    void Into(float& value) const;
    void Into(std::string& value) const;
    void Into(Vec2& value) const;
    void Into(Vec3& value) const;
    void Into(Color& value) const;
    template <typename T>
    void Into(std::vector<T>& values) const {
        values.clear();
        for (const DataNode& item : Items()) values.push_back(item.As<T>());
    }
    template <Enum E, typename T>
    void Into(std::map<E, T>& values) const {
        values.clear();
        for (const auto& [key, node] : MembersBy<E>()) values.emplace(key, node.template As<T>());
    }
    template <typename T>
    void Into(T& value) const {
        if constexpr (Enum<T>) {
            value = EnumNamed<T>(As<std::string>());
        } else {
            value = T::FromData(*this);
        }
    }

    std::shared_ptr<const Json> json;  // shares ownership of the whole document
    std::string file;
    std::string path;
};

}  // namespace polvera
