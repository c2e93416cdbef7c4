/*
 * Plays the part of an account service by queueing sign-in requests and answering them from
 * Update. Authenticate stores the callback without calling it; the next Update settles the outcome
 * once and gives it to everyone waiting. The name and picture are made at the moment of signing in
 * and dropped by SignOut, all in one state held per run.
 */
#include "platform/sign_in.h"

#include <cmath>
#include <vector>

#include "engine/core/per_run.h"
#include "platform/device.h"

namespace polvera {
namespace {

struct SignInState {
    bool isSignedIn = false;
    bool isRefusing = false;
    bool hasPicture = true;
    std::string userName;
    std::shared_ptr<const Bitmap> picture;
    std::vector<PlayerSignIn::Answer> waiting;
};

PerRun<SignInState> state;

/// A round badge in the accent colours, standing in for the account's picture.
std::shared_ptr<const Bitmap> MakePicture() {
    constexpr int kSize = 128;
    auto picture = std::make_shared<Bitmap>(kSize, kSize);
    // With 128 pixels the centre falls at 63.5, between two pixels, so columns 0 and 127 are
    // equally far from it and the disc is symmetrical.
    const float middle = (kSize - 1) / 2.0f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float distance = std::hypot(x - middle, y - middle) / middle;
            if (distance > 1) continue;
            // Brightens downwards, from 0.55 in the top row to just under 1 in the bottom one; it
            // scales the green channel alone.
            const float shade = 0.55f + 0.45f * float(y) / kSize;
            const Color ring{1.0f, 0.42f * shade, 0.1f, 1};
            const Color face{0.12f, 0.14f * shade, 0.2f, 1};
            picture->At(x, y) = Pixel::From(distance > 0.82f ? ring : face);
        }
    }
    return picture;
}

}  // namespace

void PlayerSignIn::Authenticate(Answer answer) {
    state->waiting.push_back(std::move(answer));
}

bool PlayerSignIn::IsSignedIn() {
    return state->isSignedIn;
}

const std::string& PlayerSignIn::UserName() {
    return state->userName;
}

std::shared_ptr<const Bitmap> PlayerSignIn::Picture() {
    return state->isSignedIn ? state->picture : nullptr;
}

// Requests still waiting are kept, so one queued before this call can sign the player in again at
// the next Update.
void PlayerSignIn::SignOut() {
    state->isSignedIn = false;
    state->userName.clear();
    state->picture.reset();
}

// Affects sign-ins still to come; a player already signed in stays so and keeps getting true.
void PlayerSignIn::SetRefusing(bool refusing) {
    state->isRefusing = refusing;
}

// Read at the moment of signing in, so a picture already made is not changed.
void PlayerSignIn::SetHasPicture(bool hasPicture) {
    state->hasPicture = hasPicture;
}

void PlayerSignIn::Update() {
    if (state->waiting.empty()) return;
    // The queue is emptied before any callback runs: an answer that calls Authenticate again lands
    // in the next Update's batch and does not disturb the loop below.
    std::vector<Answer> due = std::move(state->waiting);
    state->waiting.clear();
    if (!state->isRefusing && !state->isSignedIn) {
        state->isSignedIn = true;
        state->userName = "Player " + Device::Get().id.substr(0, 6);
        state->picture = state->hasPicture ? MakePicture() : nullptr;
    }
    // Taken once, so the whole batch hears the same result even if one of the answers signs out.
    const bool signedIn = state->isSignedIn;
    for (const Answer& answer : due) {
        if (answer) answer(signedIn);
    }
}

}  // namespace polvera
