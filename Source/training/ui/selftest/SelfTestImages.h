#pragma once

#include <QPixmap>

/// The small pictures of the self-paced test, drawn here rather than read from files: the
/// arrow that marks a quiz's correct choice, and the "Read" column's ticked and empty boxes.
class SelfTestImages final {
public:
    SelfTestImages() = delete;

    static constexpr int kArrowWidth = 21;
    static constexpr int kArrowHeight = 17;
    static constexpr int kBoxSize = 14;

    static QPixmap arrow();
    static QPixmap check();
    static QPixmap checkbox();
};
