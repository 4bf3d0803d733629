#pragma once

#include "training/results/ResultsGraphLayout.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class FilteredScoresList;

/// A results graph: a black field with a red tick for each result along the bottom edge and
/// a yellow line through the results' values, drawn from the layout of ResultsGraphLayout.
/// The graphs of speed and comprehension differ in the value they draw and its full scale.
class ResultsGraphView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultsGraphView)

public:
    /// Keeps the list (shared with whoever made it) and redraws.
    void setList(std::shared_ptr<const FilteredScoresList> list);
    const std::shared_ptr<const FilteredScoresList>& list() const { return m_pList; }

    /// The picture the view draws at its present size.
    ResultsGraphLayout::Picture picture() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    explicit ResultsGraphView(QWidget* parent);
    /// The values drawn, one per result, and the value at the top edge.
    virtual std::vector<std::int32_t> values(const std::vector<ScoreRec>& scores) const = 0;
    virtual std::int32_t fullScale() const = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const FilteredScoresList> m_pList;
};
