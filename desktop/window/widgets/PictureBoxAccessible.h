// Presents a PictureBox to assistive technology as a graphic, pressable while
// something listens to its clicks.
#pragma once

#include <QAccessibleWidget>

class PictureBox;

class PictureBoxAccessible : public QAccessibleWidget
{
public:
    explicit PictureBoxAccessible(PictureBox *box);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    PictureBox *box() const;
};
