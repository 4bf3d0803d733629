#pragma once

#include "reading/ui/engine/MainView.h"

class MarginFrame;
struct OptRec;

/// The paced test screen's view: it keeps the options record its owner hands it, lays a
/// Formatted Page text out in the column the text needs, and tells the frame around it.
class MainViewTest final : public MainView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainViewTest)

public:
    explicit MainViewTest(QWidget* parent = nullptr);

    /// The frame that shows the view's margin (kept by the caller; may be none).
    void setBorderView(MarginFrame* frame) { mBorderView = frame; }
    /// Takes the record as the view's own, with its font and margin.
    void setOptions(const OptRec& rec);

private:
    MarginFrame* mBorderView = nullptr;
};
