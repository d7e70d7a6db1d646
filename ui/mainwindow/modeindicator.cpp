#include "ui/mainwindow/modeindicator.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QMenu>
#include <QSizePolicy>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace {

// The short word of each output type as the indicator shows it.
struct typeWord {
    outputType type;
    const char *word;
};

const typeWord typeWords[] = {
    {outputAuto, QT_TRANSLATE_NOOP("modeIndicator", "auto")},
    {outputBinary, QT_TRANSLATE_NOOP("modeIndicator", "bin")},
    {outputOctal, QT_TRANSLATE_NOOP("modeIndicator", "oct")},
    {outputDecimal, QT_TRANSLATE_NOOP("modeIndicator", "dec")},
    {outputHexadecimal, QT_TRANSLATE_NOOP("modeIndicator", "hex")},
    {outputScientific, QT_TRANSLATE_NOOP("modeIndicator", "sci")},
    {outputTime, QT_TRANSLATE_NOOP("modeIndicator", "time")},
};

// A word button that may open a menu. It draws no arrow for the menu: the arrow would take
// more room than the word. Drawn by the style like any tool button otherwise, it needs no
// style sheet, which would cost the window's start the style sheet machinery.
class wordButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.features &= ~QStyleOptionToolButton::HasMenu;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

QToolButton *indicatorButton(const QString &name, QWidget *parent) {
    auto *button = new wordButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont font = button->font();
    font.setBold(false);
    font.setPointSize(9);
    button->setFont(font);
    return button;
}

} // namespace

modeIndicator::modeIndicator(QMenu *outputMenu, QWidget *parent)
    : QWidget(parent), outputButton(indicatorButton(QStringLiteral("outputIndicator"), this)),
      angleButton(indicatorButton(QStringLiteral("angleIndicator"), this)) {
    // As wide as its two words: the error line beside it keeps the rest of the row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(outputButton);
    layout->addWidget(angleButton);
    outputButton->setMenu(outputMenu);
    outputButton->setPopupMode(QToolButton::InstantPopup);
    connect(angleButton, &QToolButton::clicked, this, &modeIndicator::angleClicked);
    retranslate();
}

void modeIndicator::showOutputType(outputType type) {
    shownType = type;
    retranslate();
}

void modeIndicator::showAngle(angleType type) {
    shownAngle = type;
    retranslate();
}

void modeIndicator::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

void modeIndicator::retranslate() {
    QString word;
    for (const typeWord &entry : typeWords) {
        if (entry.type == shownType) {
            word = tr(entry.word);
        }
    }
    outputButton->setText(word);
    outputButton->setToolTip(tr("Output type: %1 (click to choose)").arg(word));
    outputButton->setAccessibleName(tr("Output type: %1").arg(word));
    const QString angle = shownAngle == angleDegrees ? tr("deg") : tr("rad");
    angleButton->setText(angle);
    angleButton->setToolTip(shownAngle == angleDegrees
                                ? tr("Angles in degrees (click for radians)")
                                : tr("Angles in radians (click for degrees)"));
    angleButton->setAccessibleName(shownAngle == angleDegrees ? tr("Angles in degrees")
                                                              : tr("Angles in radians"));
}
