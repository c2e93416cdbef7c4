/*
 * Gives checked access to a JSON document through small nodes, each holding a pointer to its
 * place, the file's name and the path so far. Parse makes the root; Find, operator[], Items and
 * Members step down through Member or Child, which take the longer path along. The Into overloads
 * check the kind of a value before they convert it. A failed check on a node ends in Fail, which
 * puts file and path before the problem.
 */
#include "engine/core/data_node.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/fatal_error.h"

namespace polvera {

DataNode::DataNode(std::shared_ptr<const Json> json, std::string file, std::string path)
    : json(std::move(json)), file(std::move(file)), path(std::move(path)) {}

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
    try {
        auto document = std::make_shared<const Json>(Json::parse(text));
        return {std::move(document), std::move(fileName), ""};
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed prefix, which ends in "] ". The file name is still intact
        // here, since parsing throws before it is moved.
        throw FatalError("{}: {}", fileName, message.substr(message.find("] ") + 2));
    }
}

DataNode DataNode::Child(const Json& child, std::string childPath) const {
    // Points at the child but shares ownership of the whole document, so a node may outlive its
    // parent.
    return {std::shared_ptr<const Json>(json, &child), file, std::move(childPath)};
}

DataNode DataNode::Member(const Json& child, std::string_view name) const {
    // "mass" under "cars[2]" becomes "cars[2].mass"; at the root there is no dot.
    return Child(child, fmt::format("{}{}{}", path, path.empty() ? "" : ".", name));
}

const DataNode::Json& DataNode::Object() const {
    if (!json->is_object()) Fail("expected an object");
    return *json;
}

bool DataNode::Has(std::string_view member) const {
    return Object().contains(member);
}

std::optional<DataNode> DataNode::Find(std::string_view member) const {
    const auto found = Object().find(member);
    if (found == json->end()) return std::nullopt;
    return Member(*found, member);
}

DataNode DataNode::operator[](std::string_view member) const {
    std::optional<DataNode> node = Find(member);
    // This node is made just for its path, so that the error names the absent member and not the
    // object around it.
    if (!node) Member(*json, member).Fail("is missing");
    return std::move(*node);
}

bool DataNode::IsText() const {
    return json->is_string();
}

bool DataNode::IsNumber() const {
    return json->is_number();
}

bool DataNode::IsList() const {
    return json->is_array();
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<DataNode> items;
    // The count so far is the index of the item being added.
    for (const Json& item : *json) items.push_back(Child(item, fmt::format("{}[{}]", path, items.size())));
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& member : Object().items())
        members.emplace_back(member.key(), Member(member.value(), member.key()));
    return members;
}

DataNode DataNode::Over(const DataNode& base) const {
    // Merges into a copy, so the base stays as it was. A null in this object removes the base's
    // member, and a list replaces the base's list whole. Errors in inherited members name this
    // node's file.
    auto merged = std::make_shared<Json>(base.Object());
    merged->merge_patch(Object());
    return {std::move(merged), file, path};
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> members) const {
    for (const auto& [name, node] : Members()) {
        if (std::ranges::find(members, name) == members.end()) node.Fail("unknown member");
    }
}

void DataNode::Fail(std::string_view problem) const {
    throw FatalError("{}: {}{}{}", file, path, path.empty() ? "" : ": ", problem);
}

void DataNode::Into(bool& value) const {
    if (!json->is_boolean()) Fail("expected true or false");
    value = json->get<bool>();
}

void DataNode::Into(int& value) const {
    // The range is tested as a double, so 3000000000 is refused before it could be narrowed to
    // int. 2.0 is refused too, since JSON numbers with a fraction part are not stored as integers.
    if (!json->is_number_integer() || std::abs(json->get<double>()) > std::numeric_limits<int>::max()) {
        Fail("expected a whole number");
    }
    value = json->get<int>();
}

void DataNode::Into(float& value) const {
    if (!IsNumber() || std::abs(json->get<double>()) > std::numeric_limits<float>::max()) Fail("expected a number");
    value = json->get<float>();
}

void DataNode::Into(std::string& value) const {
    if (!IsText()) Fail("expected a text");
    value = json->get<std::string>();
}

void DataNode::Into(Vec2& value) const {
    // Each item is checked on its own first, so a wrong one is reported with its index, ahead of a
    // wrong count.
    const auto numbers = As<std::vector<float>>();
    if (numbers.size() != 2) Fail("expected two numbers");
    value = {numbers[0], numbers[1]};
}

void DataNode::Into(Vec3& value) const {
    const auto numbers = As<std::vector<float>>();
    if (numbers.size() != 3) Fail("expected three numbers");
    value = {numbers[0], numbers[1], numbers[2]};
}

void DataNode::Into(Color& value) const {
    const std::optional<Color> color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour such as \"#FF8800\"");
    value = *color;
}

}  // namespace polvera
