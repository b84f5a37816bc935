#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TGTForm;

// The About window. Created last at start, it starts the main window's display
// timer, and by its title a second copy of the program finds this one and asks it
// to come forward.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(TGTForm& gtForm, QWidget* parent = nullptr);

    QFrame* InfoPanel;
    QLabel* BildImage;
    QLabel* ProduktLabel;
    QLabel* VersionLabel;
    QLabel* HerstellerLabel;
    QLabel* KommentarLabel;
    QLabel* wwwLabel;
    QPushButton* OKBitBtn;

protected:
    // Esc presses OK, as Enter does.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TGTForm& GTForm;

    void createPanel();
    void FormCreate();
    void wwwLabelClick();
    void messageArrived(quint32 message, quint64 wParam);
};
