#pragma once

class QDialog;
class QEventLoop;

/// A panel's modal run that survives the panel being ordered out while another dialog runs
/// on top of it (QDialog::exec ends when its dialog is hidden): the run lasts until stop().
class PanelModalRun final {
public:
    explicit PanelModalRun(QDialog* panel);
    PanelModalRun(const PanelModalRun&) = delete;
    PanelModalRun& operator=(const PanelModalRun&) = delete;

    /// Shows the panel application-modal and returns once stop() is called; the panel is then
    /// ordered out.
    void run();
    void stop();
    bool running() const { return mLoop != nullptr; }
    /// Orders the panel out for a dialog of its own, then brings it back as the key window.
    template<class Step> void aside(Step step);

private:
    void orderOut();
    void bringBack();

    QDialog* mPanel;
    QEventLoop* mLoop = nullptr;
};

template<class Step> void PanelModalRun::aside(Step step)
{
    orderOut();
    step();
    bringBack();
}
