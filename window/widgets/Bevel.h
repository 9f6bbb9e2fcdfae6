// A sunken 1-pixel box frame. It only decorates: the mouse passes through it.
#pragma once

#include <QWidget>

class Bevel : public QWidget
{
    Q_OBJECT

public:
    explicit Bevel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
