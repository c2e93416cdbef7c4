#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton.h"

namespace polvera {

/// Tells the channel of moments at which it may show an advert: one code a frame, the newest first.
class AdvertCodeQueue : public Singleton<AdvertCodeQueue> {
public:
    void Push(std::string code) { codes.push_back(std::move(code)); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    std::vector<std::string> codes;
};

}  // namespace polvera
