#include "ui/dialogs/entrylist.h"

#include "desktop/names.h"
#include "ui/dialogs/entryrow.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QPaintEvent>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>
#include <set>
#include <utility>
#include <vector>

namespace {

// Rows built at once when the list is filled: enough to fill the dialog's first screen, even
// a dialog as tall as the screen (rows are about 40 pixels high). Every row more delays it.
constexpr int firstRows = 30;
// Rows per block. Rows stand in blocks so that adding or removing one lays out only its block
// and the list of blocks, not every row of a long list.
constexpr int blockRows = 32;
// The time one slice of the remaining rows may take, well inside one frame.
constexpr qint64 sliceNanoseconds = 8'000'000;
// The time one slice of the blocks still to be filtered may take: showing rows costs a layout
// pass besides, which has to fit into the same frame.
constexpr qint64 filterSliceNanoseconds = 4'000'000;

// Holds a list's layout still while many of its rows or blocks change, and has the list laid
// out once afterwards. A block shown in a list on show would otherwise lay out the whole list at
// once, every time: a filter or a slice of new rows would cost the square of the blocks.
class layoutPause {
public:
    explicit layoutPause(QLayout *layout) : layout(layout), wasEnabled(layout->isEnabled()) {
        layout->setEnabled(false);
    }
    ~layoutPause() {
        if (!wasEnabled) {
            return;
        }
        // Laid out from the event loop, before the list is painted again, or when it is shown.
        layout->setEnabled(true);
        layout->invalidate();
    }
    layoutPause(const layoutPause &) = delete;
    layoutPause &operator=(const layoutPause &) = delete;

private:
    QLayout *layout;
    bool wasEnabled;
};

} // namespace

entryList::entryList(QWidget *parent)
    : QWidget(parent), addButton(new QPushButton(this)), layout(new QVBoxLayout) {
    addButton->setObjectName(QStringLiteral("addButton"));
    addButton->setIcon(QIcon(QStringLiteral(":/icons/plus.png")));
    layout->addWidget(addButton);
    layout->addStretch();
    setLayout(layout);
    // Growing by a row repaints only the new part, not every row on show.
    setAttribute(Qt::WA_StaticContents);
}

QString entryList::uniqueName(const QString &base, bool allowOneMatch) const {
    QStringList names;
    for (const auto &entry : byName) {
        names.append(entry.second->name());
    }
    if (building) {
        for (auto waiting = anyBuilt ? target.upper_bound(builtUpTo) : target.begin();
             waiting != target.end(); ++waiting) {
            if (byName.count(waiting->first) == 0) {
                names.append(waiting->first);
            }
        }
    }
    return ::uniqueName(base, allowOneMatch, names);
}

void entryList::setEntries(std::map<QString, QVariant> entries) {
    const layoutPause pause(layout);
    clearLayout();
    target = std::move(entries);
    anyBuilt = false;
    builtUpTo.clear();
    building = !target.empty();
    buildRows(firstRows);
    scheduleBuilding();
}

void entryList::updateEntries(const std::map<QString, QVariant> &entries) {
    const layoutPause pause(layout);
    // One walk through both name orders.
    auto row = byName.begin();
    for (const auto &[name, value] : entries) {
        while (row != byName.end() && row->first < name) {
            removeRow(row->second);
            row = byName.erase(row);
        }
        if (row != byName.end() && row->first == name) {
            row->second->showValue(value);
            ++row;
        } else if (!building || (anyBuilt && name <= builtUpTo)) {
            // New among the built rows; later names are built with the rest. It goes where
            // its name puts it, into the block of the row it comes before: only that block is
            // laid out again, however long the list.
            insertRow(name, value);
        }
    }
    while (row != byName.end()) {
        removeRow(row->second);
        row = byName.erase(row);
    }
    target = entries;
    scheduleBuilding();
}

void entryList::updateEntry(const QString &name, const QVariant *value) {
    const auto row = byName.find(name);
    if (value == nullptr) {
        target.erase(name);
        if (row != byName.end()) {
            removeRow(row->second);
            byName.erase(row);
        }
        return;
    }
    target[name] = *value;
    if (row != byName.end()) {
        row->second->showValue(*value);
    } else if (!building || (anyBuilt && name <= builtUpTo)) {
        // Among the built rows; a later name is built with the rest.
        insertRow(name, *value);
    }
    scheduleBuilding();
}

void entryList::restoreName(const QString &refusedName, const QString &keptName) {
    const auto found = byName.find(refusedName);
    if (found == byName.end() || byName.count(keptName) != 0) {
        return;
    }
    entryRow *row = found->second;
    byName.erase(found);
    byName.emplace(keptName, row);
    row->showName(keptName);
}

void entryList::finishBuilding() {
    const layoutPause pause(layout);
    while (building) {
        buildRows(INT_MAX);
    }
}

QString entryList::addEntry(const QString &base, const QVariant &value) {
    // The new row goes to the bottom, below every row of the calculator's entries.
    finishBuilding();
    const QString name = uniqueName(base, false);
    appendRow(name, value, true);
    return name;
}

void entryList::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
}

void entryList::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    // The rows still waiting are built, and the blocks still waiting filtered, once the first
    // screen is on show.
    scheduleBuilding();
    scheduleFiltering();
}

void entryList::clearLayout() {
    // The rows are never deleted from inside their own signals (the slots that their signals
    // reach do not lead back here), so they can go at once, with their blocks.
    std::set<QWidget *> blocks;
    for (const auto &entry : byName) {
        blocks.insert(entry.second->parentWidget());
    }
    for (QWidget *block : blocks) {
        delete block;
    }
    byName.clear();
    lastBlock = nullptr;
}

void entryList::changeName(QString oldName, QString newName, entryRow *owner) {
    const QString unique = uniqueName(newName, true);
    if (unique != newName) {
        owner->rename(unique, oldName); // comes back here with the unique name
        return;
    }
    const auto old = byName.find(oldName);
    if (old != byName.end() && old->second == owner) {
        byName.erase(old);
    }
    byName[newName] = owner;
    reportRename(oldName, newName);
}

void entryList::buildSlice() {
    buildScheduled = false;
    if (!isVisible()) {
        return; // paintEvent() goes on once shown
    }
    QElapsedTimer slice;
    slice.start();
    {
        const layoutPause pause(layout);
        while (building && slice.nsecsElapsed() < sliceNanoseconds) {
            buildRows(8);
        }
    }
    scheduleBuilding();
}

void entryList::setFilter(const QString &text) {
    if (text == filter) {
        return;
    }
    filter = text;
    // Every block in display order waits for the new filter; the first screen's worth is
    // filtered at once, the rest in slices from the event loop.
    unfiltered.clear();
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *block = layout->itemAt(i)->widget();
        if (block != nullptr && block != addButton) {
            unfiltered.emplace_back(block);
        }
    }
    filterBlocks(firstRows, 0);
    scheduleFiltering();
}

void entryList::filterBlocks(int rows, qint64 nanoseconds) {
    const layoutPause pause(layout);
    QElapsedTimer slice;
    slice.start();
    int shown = 0;
    std::size_t done = 0;
    for (; done < unfiltered.size(); ++done) {
        if ((rows > 0 && shown >= rows) ||
            (nanoseconds > 0 && slice.nsecsElapsed() >= nanoseconds)) {
            break;
        }
        QWidget *block = unfiltered[done];
        if (block != nullptr) {
            shown += filterBlock(block);
        }
    }
    unfiltered.erase(unfiltered.begin(), unfiltered.begin() + std::ptrdiff_t(done));
}

int entryList::filterBlock(QWidget *block) {
    QLayout *blockLayout = block->layout();
    int passing = 0;
    for (int i = 0; i < blockLayout->count(); ++i) {
        const auto *row = static_cast<const entryRow *>(blockLayout->itemAt(i)->widget());
        passing += passesFilter(row->name()) ? 1 : 0;
    }
    if (passing == 0) {
        // Hidden whole: its rows are brought in line when it is shown again.
        block->hide();
        return 0;
    }
    // A block is hidden while its rows change, which costs them no hide or show events of
    // their own, and shown again once they are in line.
    bool changes = block->isHidden();
    for (int i = 0; i < blockLayout->count() && !changes; ++i) {
        auto *row = static_cast<entryRow *>(blockLayout->itemAt(i)->widget());
        changes = row->isHidden() == passesFilter(row->name());
    }
    if (changes) {
        block->hide();
        for (int i = 0; i < blockLayout->count(); ++i) {
            auto *row = static_cast<entryRow *>(blockLayout->itemAt(i)->widget());
            row->setHidden(!passesFilter(row->name()));
        }
        block->show();
    }
    return passing;
}

void entryList::showBlock(QWidget *block) {
    if (!block->isHidden()) {
        return;
    }
    // Rows of a block hidden whole may not be in line with the filter.
    QLayout *blockLayout = block->layout();
    for (int i = 0; i < blockLayout->count(); ++i) {
        auto *row = static_cast<entryRow *>(blockLayout->itemAt(i)->widget());
        row->setHidden(!passesFilter(row->name()));
    }
    block->show();
}

void entryList::filterSlice() {
    filterScheduled = false;
    if (!isVisible()) {
        return; // paintEvent() goes on once shown
    }
    filterBlocks(0, filterSliceNanoseconds);
    scheduleFiltering();
}

void entryList::scheduleFiltering() {
    if (unfiltered.empty() || filterScheduled || !isVisible()) {
        return;
    }
    filterScheduled = true;
    QTimer::singleShot(0, this, &entryList::filterSlice);
}

bool entryList::passesFilter(const QString &name) const {
    return filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive);
}

entryRow *entryList::appendRow(const QString &name, const QVariant &value, bool always) {
    const bool newBlock = lastBlock == nullptr || lastBlock->layout()->count() == blockRows;
    if (newBlock) {
        // A new block just above the button and the stretch.
        lastBlock = new QWidget(this);
        lastBlock->setAttribute(Qt::WA_StaticContents);
        auto *blockLayout = new QVBoxLayout(lastBlock);
        blockLayout->setContentsMargins(0, 0, 0, 0);
        blockLayout->setSpacing(layout->spacing());
        layout->insertWidget(layout->count() - 2, lastBlock);
    }
    entryRow *row = createRow(name, value);
    const bool shown = always || passesFilter(name);
    if (!shown) {
        row->hide();
    }
    lastBlock->layout()->addWidget(row);
    // A block without a row on show would leave a gap of spacing.
    if (shown) {
        showBlock(lastBlock);
        // A row the user adds is on show whatever its name.
        row->show();
    } else if (newBlock) {
        lastBlock->hide();
    }
    connect(row, &entryRow::renamed, this, &entryList::changeName);
    byName.emplace(name, row);
    return row;
}

entryRow *entryList::insertRow(const QString &name, const QVariant &value) {
    const auto next = byName.upper_bound(name);
    if (next == byName.end()) {
        return appendRow(name, value);
    }
    QWidget *block = next->second->parentWidget();
    auto *blockLayout = static_cast<QVBoxLayout *>(block->layout());
    entryRow *row = createRow(name, value);
    const bool shown = passesFilter(name);
    if (!shown) {
        row->hide();
    }
    // The block grows past its usual number of rows; it stays one block.
    blockLayout->insertWidget(blockLayout->indexOf(next->second), row);
    if (shown) {
        showBlock(block);
    }
    connect(row, &entryRow::renamed, this, &entryList::changeName);
    byName.emplace(name, row);
    return row;
}

void entryList::removeRow(entryRow *row) {
    QWidget *block = row->parentWidget();
    delete row;
    // An emptied block would leave a gap of spacing.
    if (block != nullptr && block->layout()->count() == 0) {
        if (block == lastBlock) {
            lastBlock = nullptr;
        }
        delete block;
    }
}

void entryList::buildRows(int count) {
    auto next = anyBuilt ? target.upper_bound(builtUpTo) : target.begin();
    for (int built = 0; next != target.end() && built < count; ++next) {
        builtUpTo = next->first;
        anyBuilt = true;
        if (byName.count(next->first) != 0) {
            continue;
        }
        appendRow(next->first, next->second);
        ++built;
    }
    building = next != target.end();
}

void entryList::scheduleBuilding() {
    if (!building || buildScheduled || !isVisible()) {
        return;
    }
    buildScheduled = true;
    QTimer::singleShot(0, this, &entryList::buildSlice);
}
