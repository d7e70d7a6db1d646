#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <vector>

class QLineEdit;
class QListView;
class QModelIndex;
class QTCalc;

namespace completion {

// One name the completion can offer.
struct candidate {
    enum kind { builtin, constant, function, variable };
    QString name;
    kind type = variable;
    // The built-in's arguments and description, the constant's description or the function's
    // body; a variable's value is formatted when its row is shown.
    QString arguments;
    QString detail;
};

class offerModel;

} // namespace completion

// Offers the names that begin with the word at the caret of the input line while the user
// types: the built-in functions with their arguments and description, the constants, the
// user's functions with their body and variables with their value, best match first (the
// same capitals first, then shorter names, then alphabetical). Tab or a click inserts the
// chosen name in place of the word, a function with its opening bracket; Up and Down move in
// the offer and Escape closes it. Return is never taken: it closes the offer and calculates.
// While no offer is shown every key does what it did before. The keyboard focus stays in the
// input line throughout.
class nameCompletion : public QObject {
    Q_OBJECT

public:
    nameCompletion(QLineEdit *input, QTCalc *service);
    ~nameCompletion() override;

    // Whether the offer is shown.
    bool isOpen() const;

public slots:
    // The service's names may have changed (a change in the variables and functions dialog,
    // or another program's save): the next offer reads them again.
    void namesChanged();
    // A calculation may have made a new variable: the next offer reads the names again if
    // their number changed. Values are always shown as they are now.
    void calculated();
    // Closes the offer; the line stays as it is.
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Offers the names for the word at the caret after an edit, or closes the offer.
    void edited();
    // Closes the offer once the line or its caret changed other than by typing.
    void followLine();
    // Puts the chosen name in place of the word at the caret.
    void insert(const QModelIndex &index);
    // Moves the chosen row by steps, within the offer.
    void move(int steps);
    void place();
    // The list the names are offered in, made on first use; null once the window deleted it.
    QListView *offerView();
    // The offered rows, made on first use.
    completion::offerModel *offers();
    const std::vector<completion::candidate> &names();

    QLineEdit *input;
    QTCalc *service;
    QPointer<QListView> view;
    bool viewMade = false;
    completion::offerModel *model = nullptr;
    std::vector<completion::candidate> all;
    bool namesRead = false;
    bool countChanged = false;
    // The service's count of names when they were read.
    std::size_t namesCount = 0;
    bool inserting = false;
    bool checkPending = false;
    // The line and caret the offer was made for.
    QString offeredText;
    int offeredPosition = -1;
};
