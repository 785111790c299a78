// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/widgets.h"

#include "runtime/number_text.h"
#include "runtime/palette.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QShortcutEvent>
#include <QStringBuilder>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <limits>
#ifdef KINETRA_PNG_ARTWORK
#include <QImageReader>
#include <array>
#else
#include <QSvgRenderer>
#endif
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#if defined(KINETRA_HAVE_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace kinetra::rt {

namespace {
int zoom = 100;

// n × numerator / denominator, rounded to the nearest, halves away from zero.
int rounded(qint64 n, qint64 numerator, qint64 denominator) {
    const qint64 product = n * numerator;
    return int(product >= 0 ? (product + denominator / 2) / denominator
                            : -((-product + denominator / 2) / denominator));
}
} // namespace

int zoomPercent() {
    return zoom;
}

void setZoomPercent(int percent) {
    zoom = std::clamp(percent, ZoomSteps[0], std::end(ZoomSteps)[-1]);
}

int nextZoom(int percent, int direction) {
    if (direction > 0) {
        for (const int step : ZoomSteps)
            if (step > percent)
                return step;
        return std::end(ZoomSteps)[-1];
    }
    for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it)
        if (*it < percent)
            return *it;
    return ZoomSteps[0];
}

int pixels(int twips) {
    return rounded(twips, zoom, TwipsPerPixel * 100);
}

int twips(int pixels) {
    return rounded(pixels, TwipsPerPixel * 100, zoom);
}

int twipsCovering(int pixels) {
    const qint64 product = qint64(pixels) * TwipsPerPixel * 100;
    return int(product >= 0 ? (product + zoom - 1) / zoom : -(-product / zoom));
}

int scaled(int designPixels) {
    return rounded(designPixels, zoom, 100);
}

QFont qtFont(const FontSpec& wanted) {
    QFont font;
    QStringList families;
#ifdef Q_OS_WIN
    // On Windows the designs' faces are bitmap faces, drawn in a few pixel sizes only: at 150 and
    // 200 % they have no size of their own, and even at 100 % MS Sans Serif is wider than Arial,
    // so that captions of several forms run out of their boxes. Arial and Times New Roman, which
    // every Windows has and which scale exactly, fit every box; Liberation has their metrics.
    if (wanted.face == QLatin1String(design::Sans))
        families << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
    else
        families << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
#else
    // The design's face where it is installed, else the free metric-compatible ones.
    families << wanted.face;
    if (wanted.face == QLatin1String(design::Sans))
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arial");
    else
        families << QStringLiteral("Liberation Serif") << QStringLiteral("Times New Roman");
#endif
    font.setFamilies(families);
#ifdef Q_OS_WIN
    // Text laid out in the faces' own widths at every scale, as elsewhere: at 100 % Windows's
    // default renderer rounds each character's width to whole pixels, so that a line grows by
    // a few pixels past its box (the motion's equation lost its last character). At 125 % and
    // above the toolkit lays text out this way already.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    font.setPixelSize(int(std::lround(wanted.points * 96.0 / 72.0 * zoom / 100.0)));
    font.setBold(wanted.bold);
    font.setUnderline(wanted.underline);
    return font;
}

void installBuiltInFonts() {
#ifdef KINETRA_BUILT_IN_FONTS
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    const QDir folder(QStringLiteral(":/liberation"));
    for (const QString& file : folder.entryList(QDir::Files))
        if (QFontDatabase::addApplicationFont(folder.filePath(file)) < 0)
            qWarning("Kinetra: the font %s is not readable", qPrintable(file));
#endif
}

QSize textSize(const QFont& font, const QString& text) {
    static QHash<QString, QSize> sizes;
    const QString key = font.key() % QLatin1Char('\n') % text;
    if (const auto it = sizes.constFind(key); it != sizes.constEnd())
        return *it;
    if (sizes.size() >= 4096) // only a program that made up texts without end would get here
        sizes.clear();
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    sizes.insert(key, size);
    return size;
}

FormStyle::FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FormStyle::polish(QPalette& palette) {
    palette = classicPalette();
}

QIcon FormStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // A double chevron, », at 16 pixels and at twice that for sharp screens.
    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 0, 0), 1.5));
        for (const qreal x : {4.5, 8.5})
            p.drawPolyline(QPolygonF{QPointF(x, 4.5), QPointF(x + 3.5, 8), QPointF(x, 11.5)});
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

int FormStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int measure = QProxyStyle::pixelMetric(metric, option, widget);
    return measure > 0 ? scaled(measure) : measure; // none or negative: "the style's default"
}

namespace {

// A rectangle's outline `width` pixels wide inside it, filled as four bars (stroking a rectangle
// costs a hundred times more): its top and left edges in one colour, its bottom and right edges in
// another.
void outline(QPainter& p, const QRect& area, const QColor& topLeft, const QColor& bottomRight,
             int width = 1) {
    p.fillRect(area.left(), area.top(), area.width(), width, topLeft);
    p.fillRect(area.left(), area.top(), width, area.height(), topLeft);
    p.fillRect(area.left(), area.bottom() - width + 1, area.width(), width, bottomRight);
    p.fillRect(area.right() - width + 1, area.top(), width, area.height(), bottomRight);
}

// Text drawn once on a pixmap of the widget's background colour and then copied from the pixmap
// cache: shaping and laying out a paragraph costs far more than copying its pixels, and a caption
// is painted again whenever something moves across it. The pixmap is opaque, so the text is
// smoothed as it would be on the window itself. The key holds everything the drawing depends on.
QPixmap cachedText(const QWidget& widget, QSize size, int flags, const QString& text,
                   const std::function<void(QPainter&)>& draw) {
    const qreal dpr = widget.devicePixelRatioF();
    const QPalette::ColorGroup group = !widget.isEnabled()       ? QPalette::Disabled
                                       : widget.isActiveWindow() ? QPalette::Active
                                                                 : QPalette::Inactive;
    const QPalette& palette = widget.palette();
    const QColor back = palette.color(group, widget.backgroundRole());
    const QString key = QLatin1String("kinetra-text:") % widget.font().key() % QLatin1Char('|') %
                        QString::number(size.width()) % QLatin1Char('x') % QString::number(size.height()) %
                        QLatin1Char('@') % QString::number(dpr) % QLatin1Char('|') %
                        QString::number(palette.color(group, widget.foregroundRole()).rgba(), 16) %
                        QLatin1Char('/') % QString::number(back.rgba(), 16) % QLatin1Char('|') %
                        QString::number(flags, 16) % QLatin1Char('|') % text;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap((QSizeF(size) * dpr).toSize());
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(back);
        QPainter p(&pixmap);
        draw(p);
        p.end();
        QPixmapCache::insert(key, pixmap);
    }
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// Pictures: a graphic named by what it shows.
class PictureAccessible final : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

// Lines and shapes are decoration: screen readers skip them.
class DecorationAccessible final : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// A field's text as screen readers read it, the same under every Qt version. Qt's own interface
// for a line edit reports the run of text attributes at any offset as empty (from the offset to
// itself), and a screen reader that reads a field run by run then drops its last character:
// "686" was heard "68". A field has one run of attributes, its whole text.
class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        s.selected = edit()->hasSelectedText();
        s.hasPopup = edit()->contextMenuPolicy() != Qt::NoContextMenu &&
                     edit()->contextMenuPolicy() != Qt::PreventContextMenu;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edit()->text();
        // Its own description only: Qt would otherwise read the tooltip, the whole number of a
        // fitted field, a second time.
        if (t == QAccessible::Description)
            return edit()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
    }

    // QAccessibleTextInterface
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        const QString all = edit()->text();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString all = edit()->text();
        if (offset < 0 || offset >= all.size())
            return {};
        // From the start of the text (a field's text is left-aligned and short), past the two
        // pixels a line edit keeps between its frame and its text.
        const QFontMetrics metrics(edit()->font());
        const QMargins margins = edit()->textMargins();
        const QRect inside = edit()->contentsRect().marginsRemoved(margins);
        const int x = inside.left() + 2 + metrics.horizontalAdvance(all.left(offset));
        const QRect r(x, inside.top() + (inside.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(all.at(offset)), metrics.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (edit()->isReadOnly())
            return;
        QString all = edit()->text();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        edit()->setText(all.replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

// A command button, with the access key it is pressed by (its caption's, or one that only the
// screen reader tells), and the menu-button role where it opens a menu.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(ButtonView* button) : QAccessibleWidget(button, QAccessible::Button) {}
    QAccessible::Role role() const override {
        return view()->opensMenu() ? QAccessible::ButtonMenu : QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Accelerator)
            return key();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = view()->isDown();
        s.hasPopup = view()->opensMenu();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (view()->isEnabled())
                view()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    // The key pressed the button from anywhere in its window, so it is both the button's mnemonic
    // and its accelerator. The AT-SPI bridge sends these bindings joined by ";", which a reader
    // takes as "mnemonic;shortcut path;accelerator"; Orca speaks the accelerator on focus, and the
    // mnemonic only when asked to, so a lone mnemonic went unsaid.
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            return key().isEmpty() ? QStringList() : QStringList{key(), QString(), key()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    ButtonView* view() const { return static_cast<ButtonView*>(widget()); }
    QString key() const {
        const QKeySequence key =
            view()->accessKey().isEmpty() ? QKeySequence::mnemonic(view()->text()) : view()->accessKey();
        return key.toString(QKeySequence::NativeText);
    }
};

// The announcements' label, a notification. It is known as a child of the application, not of
// its window: Orca 43 read the whole dialog again before each notification shown inside it.
class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(AnnouncementView* view)
        : QAccessibleWidget(view, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<AnnouncementView*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

// A form's window: the main window is a frame, a form shown above another a dialog, which a
// screen reader reads as a whole when it opens (its caption and the texts that name no control).
class FormWindowAccessible final : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(FormWindow* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return static_cast<FormWindow*>(widget())->isDialog() ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isModal();
        return s;
    }
};

QAccessibleInterface* accessibleFactory(const QString& key, QObject* object) {
    Q_UNUSED(key);
    if (auto* field = qobject_cast<FieldEdit*>(object))
        return new FieldAccessible(field);
    if (auto* window = qobject_cast<FormWindow*>(object))
        return new FormWindowAccessible(window);
    if (auto* button = qobject_cast<ButtonView*>(object))
        return new ButtonAccessible(button);
    if (auto* view = qobject_cast<AnnouncementView*>(object))
        return new AnnouncementAccessible(view);
    if (auto* picture = qobject_cast<PictureView*>(object))
        return new PictureAccessible(picture);
    if (auto* w = qobject_cast<LineLayer*>(object))
        return new DecorationAccessible(w);
    if (auto* w = qobject_cast<ShapeView*>(object))
        return new DecorationAccessible(w);
    if (auto* w = qobject_cast<PictureBoxView*>(object))
        return new DecorationAccessible(w);
    return nullptr;
}

} // namespace

#ifdef KINETRA_PNG_ARTWORK
namespace {

// The artwork as pictures rendered at build time at the scales Windows offers: ":/name.svg" is
// ":/name.png" at 100 %, ":/name@1.25x.png", ":/name@1.5x.png" and ":/name@2x.png" (the last
// being what Qt's own high-DPI image loading looks for).
struct Rendering {
    qreal scale;
    const char* suffix;
};
constexpr std::array<Rendering, 4> renderings{{{1.0, ""}, {1.25, "@1.25x"}, {1.5, "@1.5x"}, {2.0, "@2x"}}};

QString renderingPath(const QString& svgPath, const Rendering& rendering) {
    return artworkFile(svgPath, QLatin1String(rendering.suffix));
}

} // namespace
#endif

QImage renderArtwork(const QString& path, QSize device) {
#ifdef KINETRA_PNG_ARTWORK
    // The first rendering at least as large as asked for, scaled down to the exact size when it
    // is not exactly that (or the largest, scaled up, beyond it).
    const QSize nominal = QImageReader(renderingPath(path, renderings.front())).size();
    const qreal wanted = nominal.isEmpty() ? 1.0 : qreal(device.width()) / nominal.width();
    // A build may carry only some of the scales (the browser's has 100 and 200 %).
    const Rendering* chosen = nullptr;
    for (const Rendering& rendering : renderings) {
        if (!QFile::exists(renderingPath(path, rendering)))
            continue;
        chosen = &rendering;
        if (rendering.scale >= wanted - 0.01)
            break;
    }
    QImage image = chosen ? QImage(renderingPath(path, *chosen)) : QImage();
    if (image.isNull()) {
        image = QImage(device, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
#else
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The parsed drawing lives only while it renders: the callers keep what is shown, and a
    // parsed drawing (the splash's Earth with its path caches is ~4 MB) would otherwise stay for
    // the whole run.
    QSvgRenderer(path).render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
    p.end();
#ifdef __GLIBC__
    // Hand the parse's freed memory back to the system rather than keep it as heap.
    malloc_trim(0);
#endif
    return image;
#endif
}

QIcon windowIcon(const QString& path) {
    // Every window showing the picture shares the icon.
    static QHash<QString, QIcon> icons;
    if (const auto it = icons.constFind(path); it != icons.constEnd())
        return *it;
    QIcon icon;
#ifdef KINETRA_PNG_ARTWORK
    for (const Rendering& rendering : renderings)
        icon.addFile(renderingPath(path, rendering));
#else
    // Drawn once at the largest size; the smaller ones are scaled from it, as drawing the paths
    // costs the same at every size.
    const QPixmap largest = QPixmap::fromImage(renderArtwork(path, QSize(128, 128)));
    icon.addPixmap(largest);
    for (int side : {64, 32, 16})
        icon.addPixmap(largest.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
#endif
    icons.insert(path, icon);
    return icon;
}

bool ZoomKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers();
    // Ctrl, with Shift if the layout wants it for "+"; not Alt (Ctrl+Alt is AltGr on Windows).
    if (!(held & Qt::ControlModifier) || (held & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const bool keypad = held & Qt::KeypadModifier;
    int direction = 0;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        direction = 1;
        break;
    case Qt::Key_Minus:
        direction = -1;
        break;
    case Qt::Key_0:
        break;
    case Qt::Key_Insert: // the keypad's 0 without Num Lock
        if (!keypad)
            return false;
        break;
    default:
        return false;
    }
    zoom_(direction);
    return true;
}

void installAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(accessibleFactory);
        installed = true;
    }
}

bool hasTitleBar(const FormDesign& d) {
    return d.border != BorderStyle::None && !(d.caption.isEmpty() && !d.controlBox);
}

WindowHints windowHints(const FormDesign& d) {
    WindowHints hints;
    hints.flags = WindowHints::Functions | WindowHints::Decorations;
    if (!hasTitleBar(d))
        return hints; // no frame from the window manager, nothing it may do
    hints.functions = WindowHints::Move;
    hints.decorations = WindowHints::Border | WindowHints::Title;
    if (d.border == BorderStyle::Sizable) {
        hints.functions |= WindowHints::Resize;
        hints.decorations |= WindowHints::ResizeHandle;
    }
    if (d.controlBox) {
        hints.functions |= WindowHints::Close;
        hints.decorations |= WindowHints::Menu;
    }
    if (d.minButton) {
        hints.functions |= WindowHints::Minimize;
        hints.decorations |= WindowHints::MinimizeButton;
    }
    if (d.maxButton) {
        hints.functions |= WindowHints::Maximize;
        hints.decorations |= WindowHints::MaximizeButton;
    }
    return hints;
}

void applyWindowHints(QWidget* window, const WindowHints& hints) {
#if defined(KINETRA_HAVE_XCB) && QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    static xcb_atom_t motif = XCB_ATOM_NONE;
    if (motif == XCB_ATOM_NONE) {
        static const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
        if (!reply)
            return;
        motif = reply->atom;
        std::free(reply);
    }
    // flags, functions, decorations, input mode, status
    const quint32 data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), motif, motif, 32, 5, data);
    xcb_flush(c);
#else
    Q_UNUSED(window);
    Q_UNUSED(hints);
#endif
}

QPoint placeOnScreen(QSize outer, std::optional<QRect> over) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect middle = over.value_or(area);
    const int x = middle.x() + (middle.width() - outer.width()) / 2;
    const int y = middle.y() + (middle.height() - outer.height()) / 2;
    // The right and bottom edges inside the area if they can be, the left edge and the top
    // (the title bar) whatever the size.
    return {std::max(std::min(x, area.x() + area.width() - outer.width()), area.x()),
            std::max(std::min(y, area.y() + area.height() - outer.height()), area.y())};
}

int drawnEdge(const FormDesign& d) {
    if (hasTitleBar(d))
        return 0;
    switch (d.border) {
    case BorderStyle::FixedSingle:
        return 1;
    case BorderStyle::FixedDialog:
        return 3;
    case BorderStyle::Sizable:
        return 4;
    default:
        return 0;
    }
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        Q_EMIT minimised();
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (edge_ <= 0)
        return;
    // The edge of a window without a title bar: a black line for a single border; for a dialog
    // border a raised edge (light above and left, dark below and right) with the window's face
    // inside it.
    // Each of its rings is a pixel wide at the design size.
    QPainter p(this);
    const QRect r = rect();
    const int ring = std::min(scaled(1), edge_);
    if (edge_ <= ring) {
        outline(p, r, Qt::black, Qt::black, edge_);
        return;
    }
    const QPalette& pal = palette();
    outline(p, r, pal.color(QPalette::Button), pal.color(QPalette::Shadow), ring);
    const QRect inner = r.adjusted(ring, ring, -ring, -ring);
    const int rest = edge_ - ring;
    outline(p, inner, pal.color(QPalette::Light), pal.color(QPalette::Dark), std::min(ring, rest));
    if (rest > ring)
        outline(p, inner.adjusted(ring, ring, -ring, -ring), pal.color(QPalette::Button),
                pal.color(QPalette::Button), rest - ring);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: with a close box it unloads as its "Volver" does, without one it stays.
    event->ignore();
    Q_EMIT closeRequested();
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Q_EMIT shown();
}

bool FormWindow::event(QEvent* event) {
    // Once the window manager has framed the window, its outer size is known.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible())
        Q_EMIT shown();
    return QWidget::event(event);
}

CapacityValidator::CapacityValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

QValidator::State CapacityValidator::validate(QString& input, int& position) const {
    Q_UNUSED(position);
    return input.size() > FieldEdit::Capacity && !edit_->isReadOnly() ? Invalid : Acceptable;
}

FieldEdit::FieldEdit(QWidget* parent, bool numberField) : QLineEdit(parent), numberField_(numberField) {
    // The validator keeps the user's editing to Capacity; Qt's maxLength would cut instead.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new CapacityValidator(this));
    connect(this, &QLineEdit::inputRejected, this, &FieldEdit::tooLong);
    connect(this, &QLineEdit::textChanged, this, [this] { refit(); });
    connect(this, &QLineEdit::textEdited, this, [this] {
        programText_ = false;
        refit();
    });
}

void FieldEdit::programWrote() {
    programText_ = true;
    refit();
}

void FieldEdit::setFixed(bool fixed) {
    if (fixed == fixed_)
        return;
    fixed_ = fixed;
    if (!fixed) {
        setPalette(normal_);
        return;
    }
    normal_ = palette();
    QPalette greyed = normal_;
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            greyed.setColor(group, role, normal_.color(QPalette::Disabled, role));
    setPalette(greyed);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    // Alt with a key is an access key or nothing; it never types (Ctrl+Alt is AltGr on Windows).
    const Qt::KeyboardModifiers held = event->modifiers();
    if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    const bool keypadDecimal =
        (held & Qt::KeypadModifier) && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    const bool point = numberField_ && event->text() == QLatin1String(".") &&
                       !(held & (Qt::ControlModifier | Qt::MetaModifier));
    if ((keypadDecimal || point) && !isReadOnly()) {
        insert(QStringLiteral(","));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QRect FieldEdit::textArea() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return contents.adjusted(2, 0, -2, 0);
}

void FieldEdit::refit() {
    QString fitted;
    const QString whole = text();
    if (programText_ && !whole.isEmpty()) {
        const QFontMetrics metrics(font());
        const int room = textArea().width() - 1; // a line edit keeps a pixel for its cursor
        const std::optional<double> value = kinetra::NumberFromText(whole.toStdString());
        if (value && metrics.horizontalAdvance(whole) > room)
            for (int digits = kSignificantDigits - 1; digits >= 1; --digits) {
                fitted = QString::fromStdString(kinetra::TextFromNumber(*value, digits));
                if (metrics.horizontalAdvance(fitted) <= room)
                    break;
            }
    }
    setToolTip(fitted.isEmpty() ? QString() : whole);
    if (fitted != fitted_) {
        fitted_ = fitted;
        update();
    }
}

void FieldEdit::paintEvent(QPaintEvent* event) {
    if (fitted_.isEmpty() || hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The frame and face a line edit draws, with the fitted text where its text would stand.
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(textArea(), int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, fitted_);
}

void FieldEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    refit();
}

void FieldEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        refit();
}

void FieldEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

ButtonView::ButtonView(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

bool ButtonView::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (isEnabled()) {
            setFocus(Qt::ShortcutFocusReason);
            if (!shortcut->isAmbiguous())
                click();
        }
        return true;
    }
    return QPushButton::event(event);
}

void ButtonView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (!event->isAutoRepeat() && isEnabled())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

AnnouncementView::AnnouncementView(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void AnnouncementView::announce(const QString& text) {
    hide();
    text_ = text;
    show();
}

PictureView::PictureView(const QString& path, QWidget* parent) : QWidget(parent), path_(path) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureView::paintEvent(QPaintEvent*) {
    if (path_.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * dpr).toSize();
    const QString key =
        QStringLiteral("kinetra:%1@%2x%3").arg(path_).arg(device.width()).arg(device.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(renderArtwork(path_, device));
        QPixmapCache::insert(key, pixmap);
    }
    pixmap.setDevicePixelRatio(dpr);
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap);
}

void LabelView::paintEvent(QPaintEvent* event) {
    // A see-through label is drawn each time, its text smoothed over whatever lies beneath; so is
    // a caption with an access key, whose underline depends on the style.
    if (!autoFillBackground() || text().isEmpty() || (buddy() && text().contains(QLatin1Char('&')))) {
        QLabel::paintEvent(event);
        return;
    }
    // What QLabel draws for a plain-text caption with no margin, indent or frame.
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) |
                      (wordWrap() ? Qt::TextWordWrap : 0) |
                      (text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    const QPixmap pixmap = cachedText(*this, size(), flags, text(), [this, flags](QPainter& p) {
        QStyleOption option;
        option.initFrom(this);
        p.setFont(font());
        style()->drawItemText(&p, contentsRect(), flags, option.palette, isEnabled(), text(),
                              foregroundRole());
    });
    QPainter(this).drawPixmap(0, 0, pixmap);
}

LineLayer::LineLayer(QWidget* container) : QWidget(container) {
    setObjectName(QStringLiteral("lines"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(container->rect());
    container->installEventFilter(this);
    show();
}

LineLayer* LineLayer::of(QWidget* container) {
    for (QObject* child : container->children())
        if (auto* layer = qobject_cast<LineLayer*>(child))
            return layer;
    return new LineLayer(container);
}

int LineLayer::add(QPoint from, QPoint to, QColor color, bool shown) {
    lines_.push_back({from, to, color, shown});
    update(lines_.back().bounds());
    return int(lines_.size()) - 1;
}

void LineLayer::placeLine(int line, QPoint from, QPoint to) {
    Segment& segment = lines_.at(size_t(line));
    if (segment.shown)
        update(segment.bounds());
    segment.from = from;
    segment.to = to;
    if (segment.shown)
        update(segment.bounds());
}

void LineLayer::showLine(int line, bool shown) {
    Segment& segment = lines_.at(size_t(line));
    if (segment.shown == shown)
        return;
    segment.shown = shown;
    update(segment.bounds());
}

bool LineLayer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parent())
        setGeometry(parentWidget()->rect());
    return false;
}

void LineLayer::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (devicePixelRatioF() != 1.0)
        p.setRenderHint(QPainter::Antialiasing);
    const int width = scaled(1);
    const QPointF half(width / 2.0, width / 2.0);
    for (const Segment& line : lines_) {
        const QRect bounds = line.bounds();
        if (!line.shown || !event->region().intersects(bounds))
            continue;
        // Each line is drawn within the pixels of its end points, as a pen of the line's width
        // with square ends reaches exactly from one to the other (to the last of the end point's
        // pixels, at a zoom that makes the line wider than one).
        p.setClipRect(bounds);
        QPen pen(line.color, width);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(line.from) + half, QPointF(line.to) + half);
    }
}

ShapeView::ShapeView(ShapeKind shape, QColor color, QWidget* parent)
    : QWidget(parent), shape_(shape), color_(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal width = scaled(1);
    p.setPen(QPen(color_, width));
    QRectF r = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    const bool square =
        shape_ == ShapeKind::Square || shape_ == ShapeKind::Circle || shape_ == ShapeKind::RoundedSquare;
    if (square) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    }
    switch (shape_) {
    case ShapeKind::Oval:
    case ShapeKind::Circle:
        p.drawEllipse(r);
        break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare:
        p.drawRoundedRect(r, scaled(4), scaled(4));
        break;
    default:
        p.drawRect(r);
    }
}

PictureBoxView::PictureBoxView(QColor back, QWidget* parent) : QWidget(parent), back_(back) {}

void PictureBoxView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    // A sunken edge, as a picture box has by default.
    outline(p, r, back_.darker(170), back_.lighter(150), scaled(1));
}

FrameView::FrameView(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void FrameView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QSize extent = textSize(font(), title());
    const int top = title().isEmpty() ? 0 : extent.height() / 2;
    const int width = scaled(1);
    const QRect r = rect().adjusted(0, top, -width, -width);
    // The etched edge: a dark outline with a light one a pixel below and right of it (filled,
    // not stroked: the frame is painted again under every picture that moves inside it).
    const QColor dark = palette().color(QPalette::Mid), light = palette().color(QPalette::Light);
    outline(p, r, dark, dark, width);
    outline(p, r.adjusted(width, width, width, width), light, light, width);
    if (title().isEmpty())
        return;
    const QRect caption(scaled(6), 0, extent.width() + scaled(4), extent.height());
    p.fillRect(caption, palette().color(QPalette::Window));
    const QRect text = caption.adjusted(scaled(2), 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    p.drawPixmap(text.topLeft(), cachedText(*this, text.size(), flags, title(), [&](QPainter& q) {
                     q.setFont(font());
                     q.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                              QPalette::WindowText));
                     q.drawText(QRect(QPoint(), text.size()), flags, title());
                 }));
}

} // namespace kinetra::rt
