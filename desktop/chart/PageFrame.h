// What every printed page has around its content: the paper, a header with
// the document's name on the left and a word of its own on the right over a
// rule, and a rule over the page number at the foot. The chart and the window
// schedule share it so that both look like one document family and say
// their page numbers in one way.
#pragma once

#include <QCoreApplication>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

class QFont;

namespace chart {

class PdfCanvas;

enum class Paper { A4, Letter };

class PageFrame
{
    Q_DECLARE_TR_FUNCTIONS(PageFrame)

public:
    // Device units per inch of the printed files: fine enough that the
    // unhinted text is placed as it was measured.
    static constexpr int Resolution = 1200;

    // In points; the gaps separate the content from the header's and the
    // footer's rules.
    struct Measures
    {
        qreal margin;
        qreal headerHeight;
        qreal footerHeight;
        qreal gapBelowHeader;
        qreal gapAboveFooter;
    };

    static QPageSize pageSize(Paper paper);
    // "Page 2 of 5"
    static QString pageNumber(int page, int pageCount);

    PageFrame(QSizeF pageSize, Measures measures);

    QSizeF pageSize() const { return m_pageSize; }
    QRectF headerRect() const;
    QRectF footerRect() const;
    QRectF contentRect() const;

    // page counts from 0. The name is shortened with an ellipsis where it
    // would run into the aside.
    void paint(const PdfCanvas &canvas, int page, int pageCount, const QString &name,
               const QString &aside, const QFont &asideFont) const;

private:
    QSizeF m_pageSize;
    Measures m_measures;
};

} // namespace chart
