#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <map>

class QEvent;
class QPushButton;
class QVBoxLayout;
class funcWidget;

// The user-defined function rows, in name order, above an "Add function" button. Keeps the
// names unique among its rows and reports every addition, rename and change of an expression.
class funcsWidget : public QWidget {
    Q_OBJECT

public:
    // Builds the button and shows one row per entry of funcs (name to expression); emits nothing.
    funcsWidget(std::map<QString, QString> funcs, QWidget *parent);

    // A name that none of the rows shows (see uniqueName in ui/names.h).
    QString uniqueName(const QString &base, bool allowOneMatch) const;

signals:
    // The user added a row.
    void funcAdded(QString name, QString content);
    // A row's name changed; newName is unique among the rows.
    void funcRenamed(QString oldName, QString newName);
    void funcContentChanged(QString name, QString newContent);

public slots:
    // Replaces every row by one row per entry, in the map's order; emits nothing.
    void setFuncs(std::map<QString, QString> newFuncs);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // Appends a row "newFunc" (or newFunc1, ...) computing "ARG0+ARG1" and reports it.
    void addFunction();
    // Deletes every row at once.
    void clearLayout();
    // Reports a row's rename, first giving the row a unique name when newName clashes.
    void changeName(QString oldName, QString newName, funcWidget *owner);

private:
    void appendRow(funcWidget *row);

    QVBoxLayout *layout;
    QPushButton *addButton;
    QList<funcWidget *> rows;
};
