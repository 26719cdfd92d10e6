#pragma once

#include "engine/Application.h"

namespace quav {

/// The game's answers to the events of a program's life. Destroying it tears the game down.
class QuavApplication : public engine::Application {
public:
    ~QuavApplication() override;

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    engine::GraphicsAttributes graphicsAttributes() const override;
};

}  // namespace quav
