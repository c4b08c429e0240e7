#include "gui/painter/drawing_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgGenerator>
#include <memory>
#include <variant>

namespace orvel {

namespace {

QColor qcolor(Rgb c) { return QColor(c.r, c.g, c.b); }
QPointF qpoint(Point p) { return QPointF(p.x, p.y); }

QPen qpen(const Stroke& s) {
    QPen pen(qcolor(s.colour));
    pen.setWidthF(s.width);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QPolygonF qpolygon(const std::vector<Point>& points) {
    QPolygonF polygon;
    for (const Point& p : points) polygon << qpoint(p);
    return polygon;
}

QFont qfont(const TextFont& f) {
    QFont font(QString::fromStdString(f.family));
    font.setPixelSize(std::max(1, static_cast<int>(f.pixelSize + 0.5)));
    font.setBold(f.bold);
    return font;
}

struct ShapePainter {
    QPainter& painter;

    void operator()(const LineShape& s) const {
        painter.setPen(qpen(s.stroke));
        painter.drawLine(qpoint(s.from), qpoint(s.to));
    }
    void operator()(const PolylineShape& s) const {
        painter.setPen(qpen(s.stroke));
        painter.setBrush(Qt::NoBrush);
        if (s.closed)
            painter.drawPolygon(qpolygon(s.points));
        else
            painter.drawPolyline(qpolygon(s.points));
    }
    void operator()(const CircleShape& s) const {
        painter.setPen(qpen(s.stroke));
        painter.setBrush(s.fill ? QBrush(qcolor(*s.fill)) : QBrush(Qt::NoBrush));
        QRectF box(s.centre.x - s.radius, s.centre.y - s.radius, 2 * s.radius, 2 * s.radius);
        if (s.spanDegrees >= 360)
            painter.drawEllipse(box);
        else
            painter.drawArc(box, static_cast<int>(s.startDegrees * 16), static_cast<int>(s.spanDegrees * 16));
    }
    void operator()(const PolygonShape& s) const {
        painter.setPen(s.outline ? qpen(*s.outline) : QPen(Qt::NoPen));
        painter.setBrush(qcolor(s.fill));
        painter.drawPolygon(qpolygon(s.points));
    }
    void operator()(const DotShape& s) const {
        painter.fillRect(QRectF(s.at.x, s.at.y, s.size, s.size), qcolor(s.colour));
    }
    void operator()(const TextShape& s) const {
        QFont font = qfont(s.font);
        painter.setFont(font);
        painter.setPen(qcolor(s.colour));
        QFontMetricsF metrics(font);
        QString text = QString::fromStdString(s.text);
        double width = metrics.horizontalAdvance(text);
        QPointF at = qpoint(s.at);
        switch (s.anchor) {
            case TextAnchor::BaselineLeft:
                break;
            case TextAnchor::BaselineCentre:
                at.rx() -= width / 2;
                break;
            case TextAnchor::BaselineRight:
                at.rx() -= width;
                break;
            case TextAnchor::Centre:
                at.rx() -= width / 2;
                at.ry() += (metrics.ascent() - metrics.descent()) / 2;
                break;
        }
        painter.drawText(at, text);
    }
};

// The headless application that text painting needs in the batch front end.
void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orvel";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

bool endsWith(const std::string& name, const std::string& ending) {
    if (name.size() < ending.size()) return false;
    std::string tail = name.substr(name.size() - ending.size());
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ending;
}

}  // namespace

void paintDrawing(QPainter& painter, const Drawing& drawing) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(0, 0, drawing.width, drawing.height), qcolor(drawing.background));
    ShapePainter shapes{painter};
    for (const Shape& shape : drawing.shapes) std::visit(shapes, shape);
}

std::optional<std::string> renderDrawingFile(const Drawing& drawing, const std::string& fileName) {
    ensureGuiApplication();
    QString name = QString::fromStdString(fileName);
    if (endsWith(fileName, ".svg")) {
        QSvgGenerator svg;
        svg.setFileName(name);
        svg.setSize(QSize(drawing.width, drawing.height));
        svg.setViewBox(QRect(0, 0, drawing.width, drawing.height));
        svg.setTitle("Orvel");
        QPainter painter;
        if (!painter.begin(&svg)) return "the picture could not be written to " + fileName;
        paintDrawing(painter, drawing);
        if (!painter.end()) return "the picture could not be written to " + fileName;
        return std::nullopt;
    }
    if (endsWith(fileName, ".pdf")) {
        // One page the drawing's size, at the screen's 96 pixels per inch.
        constexpr int screenResolution = 96;
        QPdfWriter pdf(name);
        pdf.setResolution(screenResolution);
        pdf.setPageSize(QPageSize(QSizeF(drawing.width, drawing.height) / screenResolution, QPageSize::Inch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle("Orvel");
        QPainter painter;
        if (!painter.begin(&pdf)) return "the picture could not be written to " + fileName;
        paintDrawing(painter, drawing);
        if (!painter.end()) return "the picture could not be written to " + fileName;
        return std::nullopt;
    }
    QImage image(drawing.width, drawing.height, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paintDrawing(painter, drawing);
    }
    const char* format = endsWith(fileName, ".bmp") ? "BMP" : "PNG";
    if (!image.save(name, format)) return "the picture could not be written to " + fileName;
    return std::nullopt;
}

}  // namespace orvel
