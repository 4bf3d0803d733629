#pragma once

#include "reading/ui/engine/MainView.h"

#include <memory>

class MarginFrame;
struct OptRec;

/// The paced test screen's view: it keeps the options record its owner hands it, lays a
/// Formatted Page text out in the column the text needs, and tells the frame around it.
class MainViewTest final : public MainView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainViewTest)

public:
    explicit MainViewTest(QWidget* parent = nullptr);
    ~MainViewTest() override;

    /// The frame that shows the view's margin (kept by the caller; may be none).
    void setBorderView(MarginFrame* frame) { mBorderView = frame; }
    /// Takes the record as the view's own, with its font and margin.
    void setOptions(const OptRec& rec);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyOptions();

    MarginFrame* mBorderView = nullptr;
    // As the owner handed it, the column is found again from it. Held apart so that the
    // meta-object compiler never reads the records' headers.
    std::unique_ptr<OptRec> mHanded;
};
