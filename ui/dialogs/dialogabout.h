#pragma once

#include <QDialog>

class QEvent;
class QLabel;

namespace Ui {
class dialogAbout;
}

// The About box: the program's name, maker, version and contact page, a short description,
// a button for Qt's own About box and a Close button that only hides the dialog, so the main
// window can show the same instance again. A line below the description names the files in
// which the user's settings and calculations are kept.
class dialogAbout : public QDialog {
    Q_OBJECT

public:
    explicit dialogAbout(QWidget *parent);
    ~dialogAbout() override;

    // The files the line below the description names: settings.ini and the state file.
    void setFileLocations(const QString &settingsFile, const QString &stateFile);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pushButton_clicked();
    void on_aboutQt_clicked();

private:
    // Points the contact link at the maker's web server this program was built for.
    void showContactAddress();
    // Writes the line of the files in the current language.
    void showFileLocations();

    Ui::dialogAbout *ui;
    QLabel *labelFiles;
    QString settingsFile;
    QString stateFile;
};
