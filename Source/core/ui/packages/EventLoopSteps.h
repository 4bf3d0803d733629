#pragma once

#include <functional>

/// Runs the event loop in steps of 0.05 seconds until the condition holds.
void runEventLoopUntil(const std::function<bool()>& done);
