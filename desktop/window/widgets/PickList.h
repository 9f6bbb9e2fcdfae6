// A pick-only drop-down list whose change() tells of the user's choices only:
// filling, emptying or selecting from the program raises nothing.
#pragma once

#include <QComboBox>

class PickList : public QComboBox
{
    Q_OBJECT

public:
    explicit PickList(QWidget *parent = nullptr);

    static constexpr int ItemHeight = 14;

    void showPopup() override;

signals:
    void change();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Tells assistive technology of an entry the user moved to in the closed list.
    void reportNewEntry();

    bool m_rowsSet = false;
};
