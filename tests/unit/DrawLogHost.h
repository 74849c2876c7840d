#pragma once

#include <string>
#include <vector>

#include "headless/HeadlessHost.h"

// Writes down, in order, every seeding of the generator and every draw.
class DrawLogHost : public HeadlessHost {
public:
    void seedRandom() override { draws.push_back("seed"); }
    double random() override {
        draws.push_back("draw");
        return HeadlessHost::random();
    }
    std::vector<std::string> draws;
};
