#include "ui/mainwindow/namecompletion.h"

#include "service/qtcalc.h"
#include "ui/mainwindow/builtinguide.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>

namespace completion {

namespace {

// Rows the offer shows at once; more scroll.
const int visibleRows = 8;

// The row's second part: a built-in's description, a function's body, a variable's value.
const int detailRole = Qt::UserRole + 1;

bool isNameCharacter(QChar character) {
    return character == QLatin1Char('_') ||
           (character.unicode() < 128 && character.isLetterOrNumber());
}

// Draws the name as text and, after it, the detail muted, both in the palette of the view
// (light or dark) and the highlighted text colours on the chosen row.
class offerDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString name = item.text;
        item.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget)
                               .adjusted(textMargin, 0, -textMargin, 0);
        const bool selected = item.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            item.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        const QColor text =
            item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        QColor muted = selected ? text : item.palette.color(group, QPalette::PlaceholderText);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(text);
        const QFontMetrics metrics(item.font);
        const QString shownName = metrics.elidedText(name, Qt::ElideRight, area.width());
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shownName);
        // Details line up in a column after short names.
        const int column =
            std::max(metrics.horizontalAdvance(shownName) + metrics.averageCharWidth() * 2,
                     metrics.averageCharWidth() * 14);
        const QRect detailArea = area.adjusted(column, 0, 0, 0);
        if (detailArea.width() > 0) {
            painter->setPen(muted);
            painter->drawText(detailArea, Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(index.data(detailRole).toString(), Qt::ElideRight,
                                                 detailArea.width()));
        }
        painter->restore();
    }

private:
    static constexpr int textMargin = 2;
};

} // namespace

// The offered rows: indexes into the candidates, best first. Variable values are formatted
// only for the rows painted or read, so a long offer costs no formatting.
class offerModel : public QAbstractListModel {
public:
    offerModel(QTCalc *service, QObject *parent) : QAbstractListModel(parent), service(service) {}

    void show(const std::vector<candidate> *names, std::vector<int> rows) {
        beginResetModel();
        candidates = names;
        offered = std::move(rows);
        endResetModel();
    }
    const candidate &at(int row) const { return (*candidates)[std::size_t(offered[row])]; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(offered.size());
    }

    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= int(offered.size())) {
            return QVariant();
        }
        const candidate &entry = at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return shownName(entry);
        case detailRole:
            return detail(entry);
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            // "sqrt(x), square root; ...", "total = 12", "twice() = ARG0*2".
            return shownName(entry) +
                   (entry.type == candidate::builtin ? QStringLiteral(", ") : QStringLiteral(" ")) +
                   detail(entry);
        default:
            return QVariant();
        }
    }

private:
    QString shownName(const candidate &entry) const {
        switch (entry.type) {
        case candidate::builtin:
            // Arguments and bodies are written with the separator of the mark in force.
            return entry.name + service->shownForm(entry.arguments);
        case candidate::function:
            return entry.name + QStringLiteral("()");
        default:
            return entry.name;
        }
    }
    QString detail(const candidate &entry) const {
        switch (entry.type) {
        case candidate::builtin:
            return entry.detail;
        case candidate::function:
            return QStringLiteral("= ") + service->shownForm(entry.detail);
        case candidate::constant:
            return QStringLiteral("= ") + service->preview(entry.name) + QStringLiteral(" (") +
                   entry.detail + QStringLiteral(")");
        case candidate::variable:
            return QStringLiteral("= ") + service->preview(entry.name);
        }
        return QString();
    }

    QTCalc *service;
    const std::vector<candidate> *candidates = nullptr;
    std::vector<int> offered;
};

} // namespace completion

using completion::candidate;

nameCompletion::nameCompletion(QLineEdit *input, QTCalc *service)
    : QObject(input), input(input), service(service) {
    connect(input, &QLineEdit::textEdited, this, &nameCompletion::edited);
    connect(input, &QLineEdit::textChanged, this, &nameCompletion::followLine);
    connect(input, &QLineEdit::cursorPositionChanged, this, &nameCompletion::followLine);
    input->installEventFilter(this);
    input->window()->installEventFilter(this);
}

completion::offerModel *nameCompletion::offers() {
    // Made with the first offer, as the list is.
    if (model == nullptr) {
        model = new completion::offerModel(service, this);
    }
    return model;
}

QListView *nameCompletion::offerView() {
    // Made with the first offer: a window that never offers a name builds no list for it.
    if (viewMade) {
        return view;
    }
    viewMade = true;
    // The window's child, not the line's: it reads in the desktop's font as other lists do,
    // not in the line's large one.
    view = new QListView(input->window());
    // A window of its own that never takes the keyboard: typing goes on in the input line,
    // and the window's shortcuts (Return) keep working while the offer is open.
    view->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    view->setAttribute(Qt::WA_ShowWithoutActivating);
    view->setObjectName(QStringLiteral("nameOffer"));
    view->setAccessibleName(tr("Names that complete the word"));
    view->setFocusPolicy(Qt::NoFocus);
    view->setModel(offers());
    view->setItemDelegate(new completion::offerDelegate(view));
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setMouseTracking(true);
    view->hide();
    connect(view, &QListView::clicked, this, &nameCompletion::insert);
    return view;
}

nameCompletion::~nameCompletion() {
    // The window may have deleted the list already, as one of its children.
    delete view.data();
}

bool nameCompletion::isOpen() const {
    return view != nullptr && view->isVisible();
}

void nameCompletion::namesChanged() {
    namesRead = false;
    if (isOpen()) {
        close();
    }
}

void nameCompletion::calculated() {
    countChanged = true;
    if (isOpen()) {
        close();
    }
}

void nameCompletion::close() {
    if (view == nullptr) {
        return;
    }
    view->hide();
    model->show(&all, {});
    offeredText.clear();
    offeredPosition = -1;
}

const std::vector<candidate> &nameCompletion::names() {
    if (namesRead && countChanged) {
        namesRead = service->nameCount() == namesCount;
        countChanged = false;
    }
    if (namesRead) {
        return all;
    }
    all.clear();
    namesCount = service->nameCount();
    QStringList variables = service->variableNames();
    if (!std::is_sorted(variables.begin(), variables.end())) {
        std::sort(variables.begin(), variables.end());
    }
    const std::map<QString, QString> functions = service->getFuncs();
    all.reserve(std::size_t(variables.size()) + functions.size() + 64);
    std::vector<QString> constants;
    for (const guideEntry &entry : builtinGuide()) {
        const bool isConstant = entry.arguments.isEmpty();
        if (isConstant ? std::binary_search(variables.begin(), variables.end(), entry.name)
                       : service->isBuiltin(entry.name)) {
            all.push_back({entry.name, isConstant ? candidate::constant : candidate::builtin,
                           entry.arguments, entry.description});
        }
        if (isConstant) {
            constants.push_back(entry.name);
        }
    }
    // Kept in alphabetical order, so that an offer needs no comparison of names: the built-ins
    // are sorted, the service gives variables and functions sorted, and the three are merged.
    const auto byName = [](const candidate &a, const candidate &b) { return a.name < b.name; };
    std::sort(all.begin(), all.end(), byName);
    const std::ptrdiff_t builtins = std::ptrdiff_t(all.size());
    for (const QString &name : variables) {
        if (std::find(constants.begin(), constants.end(), name) == constants.end()) {
            all.push_back({name, candidate::variable, QString(), QString()});
        }
    }
    const std::ptrdiff_t withVariables = std::ptrdiff_t(all.size());
    for (const auto &[name, body] : functions) {
        all.push_back({name, candidate::function, QString(), body});
    }
    std::inplace_merge(all.begin(), all.begin() + builtins, all.begin() + withVariables, byName);
    std::inplace_merge(all.begin(), all.begin() + withVariables, all.end(), byName);
    namesRead = true;
    return all;
}

void nameCompletion::edited() {
    if (inserting) {
        return;
    }
    const QString line = input->text();
    const int caret = input->cursorPosition();
    int start = caret;
    while (start > 0 && completion::isNameCharacter(line.at(start - 1))) {
        --start;
    }
    // A word that begins with a digit is a number (1e5, 0x1f), not a name.
    if (start == caret || line.at(start).isDigit() || input->hasSelectedText()) {
        close();
        return;
    }
    const QString word = line.mid(start, caret - start);
    // One pass over all names finds those that begin with the word, in alphabetical order.
    const std::vector<candidate> &candidates = names();
    std::vector<int> rows;
    for (std::size_t at = 0; at < candidates.size(); ++at) {
        if (candidates[at].name.startsWith(word, Qt::CaseInsensitive)) {
            rows.push_back(int(at));
        }
    }
    if (rows.empty()) {
        close();
        return;
    }
    // The same capitals first, then shorter names, then alphabetical: each row's rank is
    // worked out once, not in every comparison.
    struct rank {
        bool otherCase;
        qsizetype length;
        int row;
    };
    std::vector<rank> ranks;
    ranks.reserve(rows.size());
    for (const int row : rows) {
        const candidate &entry = candidates[std::size_t(row)];
        ranks.push_back({!entry.name.startsWith(word), entry.name.size(), row});
    }
    // The names come in alphabetical order: a stable sort on the rest keeps it.
    std::stable_sort(ranks.begin(), ranks.end(), [](const rank &a, const rank &b) {
        if (a.otherCase != b.otherCase) {
            return b.otherCase;
        }
        return a.length < b.length;
    });
    for (std::size_t at = 0; at < ranks.size(); ++at) {
        rows[at] = ranks[at].row;
    }
    offers()->show(&candidates, std::move(rows));
    offeredText = line;
    offeredPosition = caret;
    if (offerView() == nullptr) {
        return; // the window is going
    }
    view->setCurrentIndex(model->index(0, 0));
    place();
    if (!view->isVisible()) {
        view->show();
    }
}

void nameCompletion::followLine() {
    if (!isOpen() || checkPending) {
        return;
    }
    // A typed edit changes the line first and offers after it: the offer is checked once the
    // edit is done.
    checkPending = true;
    QTimer::singleShot(0, this, [this] {
        checkPending = false;
        if (isOpen() &&
            (input->text() != offeredText || input->cursorPosition() != offeredPosition)) {
            close();
        }
    });
}

void nameCompletion::insert(const QModelIndex &index) {
    if (!index.isValid() || !isOpen()) {
        return;
    }
    const candidate entry = model->at(index.row());
    const QString line = input->text();
    const int caret = input->cursorPosition();
    int start = caret;
    while (start > 0 && completion::isNameCharacter(line.at(start - 1))) {
        --start;
    }
    int end = caret;
    while (end < line.size() && completion::isNameCharacter(line.at(end))) {
        ++end;
    }
    const bool isFunction = entry.type == candidate::builtin || entry.type == candidate::function;
    const bool bracketFollows = end < line.size() && line.at(end) == QLatin1Char('(');
    QString text = entry.name;
    if (isFunction && !bracketFollows) {
        text += QLatin1Char('(');
    }
    inserting = true;
    close();
    // One edit, undone by one Undo, that may not make the line longer than it holds.
    if (line.size() - (end - start) + text.size() <= input->maxLength()) {
        input->setSelection(start, end - start);
        input->insert(text);
        if (isFunction && bracketFollows) {
            input->setCursorPosition(start + int(text.size()) + 1);
        }
    }
    inserting = false;
}

void nameCompletion::move(int steps) {
    const int rows = model->rowCount();
    if (rows == 0) {
        return;
    }
    const int row = std::clamp(view->currentIndex().row() + steps, 0, rows - 1);
    view->setCurrentIndex(model->index(row, 0));
}

void nameCompletion::place() {
    const int rows = std::min(model->rowCount(), completion::visibleRows);
    const int rowHeight = view->sizeHintForRow(0);
    const int frame = view->frameWidth() * 2;
    QPoint below = input->mapToGlobal(QPoint(0, input->height()));
    // Wide enough for a name and its description, within the screen.
    QSize size(std::max(input->width(), view->fontMetrics().averageCharWidth() * 64),
               rows * rowHeight + frame);
    if (const QScreen *screen = input->screen()) {
        const QRect free = screen->availableGeometry();
        size.setWidth(std::max(input->width(), std::min(size.width(), free.right() - below.x())));
        // Above the line where the screen has no room below it.
        if (below.y() + size.height() > free.bottom() &&
            input->mapToGlobal(QPoint(0, 0)).y() - size.height() >= free.top()) {
            below.setY(input->mapToGlobal(QPoint(0, 0)).y() - size.height());
        }
    }
    view->setGeometry(QRect(below, size));
}

bool nameCompletion::eventFilter(QObject *watched, QEvent *event) {
    if (watched != input) {
        // The offer stays with the line: it closes when the window moves, resizes or goes.
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            if (isOpen()) {
                close();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        if (!isOpen()) {
            break;
        }
        auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Return calculates as always; the offer only goes.
            close();
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
            if (!plain) {
                break;
            }
            // The line takes these keys from the window's shortcuts (the history's Up and
            // Down) while the offer is open.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                close();
            } else if (key->key() == Qt::Key_Tab) {
                insert(view->currentIndex());
            } else {
                const int page = completion::visibleRows - 1;
                move(key->key() == Qt::Key_Up       ? -1
                     : key->key() == Qt::Key_Down   ? 1
                     : key->key() == Qt::Key_PageUp ? -page
                                                    : page);
            }
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusOut:
        if (isOpen()) {
            close();
        }
        break;
    case QEvent::FocusIn:
        // Back from another window (the variables and functions dialog): the names are read
        // again with the next offer.
        namesRead = false;
        break;
    case QEvent::LanguageChange:
        // The descriptions come in the new language with the next offer.
        namesChanged();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
