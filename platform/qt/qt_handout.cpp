// Handouts as PDF files, written by Qt's PDF writer: A4 landscape pages with
// the text as real text in the asked-for faces and the figure as an image
// that viewers show without smoothing.

#include "qt_files.h"

#include "errors.h"
#include "qt_convert.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// Page margins in millimetres: narrow at the top and bottom, so that a figure
// of the window's proportions fits the page's width under two lines of text.
const QMarginsF kMarginsMm(10.0, 8.0, 10.0, 8.0);
// Device units per inch of the writer; fonts are sized in points on it.
constexpr int kResolution = 1200;
// The room between lines, and between the last line and the figure, as a
// part of a line's height.
constexpr double kLineGap = 0.3;

class TPdfHandout final : public THandoutWriter {
public:
    // The document is made in memory and written to `path` whole by Finish.
    TPdfHandout(TFileService& files, const std::string& path, const std::string& title)
        : files_(files), path_(path), buffer_(&document_), writer_(&buffer_) {
        if (!buffer_.open(QIODevice::WriteOnly)) Fail();
        writer_.setResolution(kResolution);
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, kMarginsMm,
                                          QPageLayout::Millimeter));
        writer_.setTitle(ToQString(title));
        writer_.setCreator(QStringLiteral("mordune"));
        if (!painter_.begin(&writer_)) Fail();
    }

    void BeginPage(int32_t pixelWidth) override {
        EndPage();
        if (pages_++ > 0) writer_.newPage();
        scale_ = static_cast<double>(writer_.width()) / std::max(pixelWidth, 1);
        y_ = 0.0;
        footerHeight_ = 0.0;
    }

    void TextLine(const std::string& text, const TFont& font) override {
        painter_.setFont(PageFont(font));
        const QFontMetricsF metrics(painter_.font(), &writer_);
        painter_.setPen(ToQColor(font.Color));
        painter_.drawText(QPointF(0.0, y_ + metrics.ascent()), ToQString(text));
        y_ += metrics.height() * (1.0 + kLineGap);
    }

    // The figure is placed when the page ends, once the footer's room is known.
    void Figure(const TBitmap& bitmap) override { figure_ = QtImageView(bitmap).copy(); }

    void Footer(const std::string& left, const std::string& right, const TFont& font) override {
        painter_.setFont(PageFont(font));
        painter_.setPen(ToQColor(font.Color));
        const QFontMetricsF metrics(painter_.font(), &writer_);
        const double baseline = writer_.height() - metrics.descent();
        painter_.drawText(QPointF(0.0, baseline), ToQString(left));
        const QString rightText = ToQString(right);
        painter_.drawText(QPointF(writer_.width() - metrics.horizontalAdvance(rightText), baseline), rightText);
        footerHeight_ = metrics.height() * (1.0 + kLineGap);
    }

    void Finish() override {
        EndPage();
        if (!painter_.end()) Fail();
        files_.WriteFileWhole(path_, std::string_view(document_.constData(), static_cast<size_t>(document_.size())));
    }

private:
    // Draws the page's figure at the page's width, unless it would then
    // reach the footer.
    void EndPage() {
        if (figure_.isNull()) return;
        const double room = writer_.height() - footerHeight_ - y_;
        const double scale = std::min(scale_, room / figure_.height());
        const QRectF target(0.0, y_, figure_.width() * scale, figure_.height() * scale);
        // Without smooth transformation the image is marked as not to be
        // interpolated, and viewers enlarge each pixel to a sharp square.
        // Lossless: Qt would otherwise store it as JPEG, whose artefacts blur
        // the one-pixel lines and hatches and shift their exact colours.
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.setRenderHint(QPainter::LosslessImageRendering, true);
        painter_.drawImage(target, figure_);
        figure_ = QImage();
    }

    // The font at the page's scale: its pixel height in points on paper.
    QFont PageFont(const TFont& font) const {
        QFont f = ToQFont(font, TTextSmoothing::Antialiased);
        f.setPointSizeF(font.PixelHeight() * scale_ * 72.0 / kResolution);
        return f;
    }

    [[noreturn]] void Fail() const {
        throw Exception("Cannot write " + path_ + ": Qt's PDF writer failed");
    }

    TFileService& files_;
    std::string path_;
    QByteArray document_;
    QBuffer buffer_;
    QPdfWriter writer_;
    QPainter painter_;
    int pages_ = 0;
    double scale_ = 1.0;
    double y_ = 0.0;
    double footerHeight_ = 0.0;
    QImage figure_;
};

}  // namespace

std::unique_ptr<THandoutWriter> MakeQtPdfHandout(TFileService& files, const std::string& path,
                                                 const std::string& title) {
    return std::make_unique<TPdfHandout>(files, path, title);
}
