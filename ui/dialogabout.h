#pragma once

#include <QDialog>

class QEvent;

namespace Ui {
class dialogAbout;
}

// The About box: the program's name, maker, version and contact page, a short description,
// a button for Qt's own About box and a Close button that only hides the dialog, so the main
// window can show the same instance again.
class dialogAbout : public QDialog {
    Q_OBJECT

public:
    explicit dialogAbout(QWidget *parent);
    ~dialogAbout() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pushButton_clicked();
    void on_aboutQt_clicked();

private:
    // Points the contact link at the maker's web server this program was built for.
    void showContactAddress();

    Ui::dialogAbout *ui;
};
