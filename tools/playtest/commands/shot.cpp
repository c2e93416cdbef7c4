/*
 * Registers the `shot` command, which draws the session and saves the screen as a PNG file.
 */
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

Step Shot(Arguments& arguments) {
    const std::string file = arguments.Text("FILE");
    return [=](Session& session) {
        session.Draw();
        Graphics::ReadScreen().SavePng(file);
    };
}

const Command kShot("shot", Shot);

}  // namespace
}  // namespace polvera::playtest
