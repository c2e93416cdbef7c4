#include "game/ui/rich_text_link_helper.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/label.h"
#include "engine/ui/pointer_event.h"
#include "platform/links.h"

namespace polvera {
namespace {

/// A text may come from a server, and must not be able to open a file or start another application.
bool HasSafeScheme(std::string link) {
    std::ranges::transform(link, link.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return link.starts_with("http:") || link.starts_with("https:") || link.starts_with("market:");
}

}  // namespace

void RichTextLinkHelper::OnCreate() {
    object.Get<Label>().blocksPointer = true;
}

void RichTextLinkHelper::OnClick(const PointerEvent& event) {
    const std::optional<std::string> link = object.Get<Label>().LinkAt(event.position);
    if (link && HasSafeScheme(*link)) Links::Open(*link);
}

}  // namespace polvera
