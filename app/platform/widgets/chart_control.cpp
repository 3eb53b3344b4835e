/*
 * Shows a chart on one of three stacked pages: the 2D chart view, a 3D page with a title, the
 * graph and a legend to its right, or a notice where OpenGL is missing. Each setter stores its
 * value and calls redraw, which either draws the 2D chart or builds the legend from the 2D theme's
 * colours, creates or reuses the 3D graph and draws into it. picture renders whichever page is
 * current into an image, and paint and editCopy pass that image on through paintPicture.
 */
#include "chart_control.h"

#include <QAbstract3DGraph>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QStackedLayout>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QVBoxLayout>

#include "chart_2d.h"
#include "chart_3d.h"

namespace kz::widgets {

namespace {

// 3D graphs draw with OpenGL; without it they cannot even be set up.
bool OpenGLAvailable()
{
    // The function-local static runs this probe once per process and keeps its answer; OpenGL
    // counts as available only if a context can be created and made current on an offscreen
    // surface.
    static const bool available = [] {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        return context.create() && context.makeCurrent(&surface);
    }();
    return available;
}

// One line per series: a square of its colour and its name.
QString LegendText(const QStringList& names, const QList<QColor>& colours)
{
    // The names drive the loop; a series without a colour gets a default-constructed QColor. Names
    // are HTML-escaped because the legend label shows rich text.
    QStringList lines;
    for (qsizetype s = 0; s < names.size(); ++s)
        lines << QStringLiteral("<span style=\"color:%1\">■</span> %2")
                     .arg(colours.value(s).name(), names.at(s).toHtmlEscaped());
    return lines.join(QStringLiteral("<br>"));
}

}  // namespace

bool IsChart3d(int chartType)
{
    return chartType == Bar3d || chartType == Line3d || chartType == Area3d || chartType == Step3d;
}

// The pages are added in the order view, 3D page, notice, and are later chosen by widget rather
// than by index; the graph's container only joins the 3D row later, in show3d.
ChartControl::ChartControl(QWidget* parent)
    : QWidget(parent), pages_(new QStackedLayout(this)), chart_(new QChart), page3d_(new QWidget(this)),
      title3d_(new QLabel(page3d_)), graphRow3d_(new QHBoxLayout), legend3d_(new QLabel(page3d_)),
      no3d_(new QLabel(QStringLiteral("3次元グラフを表示できません（OpenGLが使えません）。"), this))
{
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    chart_->legend()->setAlignment(Qt::AlignRight);
    pages_->addWidget(view_);
    auto* layout3d = new QVBoxLayout(page3d_);
    layout3d->setContentsMargins(0, 0, 0, 0);
    title3d_->setAlignment(Qt::AlignCenter);
    title3d_->setFont(chart_->titleFont());
    layout3d->addWidget(title3d_);
    layout3d->addLayout(graphRow3d_);
    legend3d_->setTextFormat(Qt::RichText);
    graphRow3d_->addWidget(legend3d_);
    pages_->addWidget(page3d_);
    no3d_->setAlignment(Qt::AlignCenter);
    pages_->addWidget(no3d_);
}

void ChartControl::setChartType(int chartType)
{
    chartType_ = chartType;
    redraw();
}

void ChartControl::setStacking(bool stacking)
{
    stacking_ = stacking;
    redraw();
}

void ChartControl::setChartData(const QList<QVariantList>& table)
{
    table_ = ChartTable::fromData(table);
    redraw();
}

// The title goes to both the 2D chart and the 3D label, so no redraw is needed.
void ChartControl::setTitleText(const QString& title)
{
    title_ = title;
    chart_->setTitle(title);
    title3d_->setText(title);
}

void ChartControl::redraw()
{
    if (!IsChart3d(chartType_)) {
        DrawChart2d(*chart_, table_, chartType_, stacking_);
        pages_->setCurrentWidget(view_);
        return;
    }
    // The legend is filled even when OpenGL is missing, so legend3d always matches the table.
    const QList<QColor> colours = SeriesColours(*chart_, table_.series.size());
    legend3d_->setText(LegendText(table_.series, colours));
    if (!OpenGLAvailable()) {
        pages_->setCurrentWidget(no3d_);
        return;
    }
    show3d();
    DrawGraph3d(*graph_, table_, chartType_, stacking_, colours);
    pages_->setCurrentWidget(page3d_);
}

void ChartControl::show3d()
{
    // The graph is reused only for the same type; any other 3D type, even another surface type,
    // gets a new graph.
    if (graph_ && graphType_ == chartType_)
        return;
    // Each 3D type sets its graph up its own way: start afresh.
    delete container3d_;
    graph_ = NewGraph3d(chartType_);
    graphType_ = chartType_;
    container3d_ = QWidget::createWindowContainer(graph_, page3d_);
    container3d_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Index 0 puts the graph to the left of the legend.
    graphRow3d_->insertWidget(0, container3d_);
}

QImage ChartControl::picture()
{
    // Expanding to 1x1 keeps the image valid while the widget has no size.
    const QSize size = this->size().expandedTo({1, 1});
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!IsChart3d(chartType_)) {
        view_->render(&painter, image.rect());
        return image;
    }
    // A 3D type without a graph means OpenGL was missing, so the notice is drawn instead.
    if (!graph_) {
        no3d_->render(&painter);
        return image;
    }
    // The title above, the legend to the right of the graph, as the window shows them.
    const int titleHeight = title3d_->sizeHint().height();
    painter.setFont(title3d_->font());
    painter.drawText(QRect(0, 0, size.width(), titleHeight), Qt::AlignCenter, title_);
    QTextDocument legend;
    legend.setDefaultFont(legend3d_->font());
    legend.setHtml(legend3d_->text());
    const QSize legendSize = legend.size().toSize();
    // The graph gets what the title and legend leave, at least 1 px: an 800 px wide widget with a
    // 120 px legend gives a 680 px wide graph.
    const QSize graphSize(std::max(size.width() - legendSize.width(), 1), std::max(size.height() - titleHeight, 1));
    painter.drawImage(QPoint(0, titleHeight), graph_->renderToImage(0, graphSize));
    // The legend on a whole pixel, centred beside the graph.
    painter.translate(QPoint(graphSize.width(), titleHeight + (graphSize.height() - legendSize.height()) / 2));
    legend.drawContents(&painter);
    return image;
}

void ChartControl::paint(QPainter& painter, const QRect& page)
{
    paintPicture(painter, page, IsChart3d(chartType_) ? picture() : QImage());
}

void ChartControl::paintPicture(QPainter& painter, const QRect& page, const QImage& image)
{
    if (!IsChart3d(chartType_)) {
        view_->render(&painter, page);
        return;
    }
    // The image keeps its aspect ratio: 800x600 into a 400x400 page becomes 400x300, centred.
    QRect target(QPoint(), image.size().scaled(page.size(), Qt::KeepAspectRatio));
    target.moveCenter(page.center());
    painter.drawImage(target, image);
}

void ChartControl::editCopy()
{
    // A 3D graph is rendered once, for both formats.
    const QImage image = picture();
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        // The SVG canvas is the widget's own size, so for a 2D chart the view is redrawn as
        // vectors rather than as a picture.
        generator.setSize(size());
        generator.setViewBox(rect());
        generator.setTitle(title_);
        QPainter painter(&generator);
        paintPicture(painter, rect(), image);
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        image.save(&buffer, "PNG");
    }
    // The clipboard takes ownership of the mime data.
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/svg+xml"), svg);
    mime->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(mime);
}

}  // namespace kz::widgets
