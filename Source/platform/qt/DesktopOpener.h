#pragma once

#include <QUrl>

#include <string>

namespace platform {

/// Hands a document or a web address to the desktop's opener (xdg-open) and learns whether
/// anything there shows it. The opener's exit status says so; an opener still running after a
/// short while has handed the address to a program that stays open with it (a viewer or a
/// browser run in the foreground), which counts as shown. Where the opener cannot be started at
/// all, the toolkit's own ways of opening an address are tried instead.
class DesktopOpener final {
public:
    DesktopOpener() = delete;

    /// How long open() waits for the opener's answer, in milliseconds.
    static constexpr int kAnswerWaitMs = 2500;

    /// True when something on the desktop shows the address. While it waits for the opener the
    /// windows keep drawing, and what the user does waits until the answer is in.
    static bool open(const QUrl& address);

    /// Runs another program as the opener until called again ("xdg-open" by default). An empty
    /// name hands every address straight to the toolkit, where a test's URL handlers
    /// (QDesktopServices::setUrlHandler) see it.
    static void setProgramForTesting(std::string program);
};

} // namespace platform
