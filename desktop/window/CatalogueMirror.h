// Keeps the window's controls showing the catalogue view: the TYPE and SIZE
// lists with their selections, the type picture, the size drawing, the four
// notes and the result box. The view changes first and the controls follow;
// nothing is read back from them.
#pragma once

#include "catalogue/catalogue.h"

#include <array>
#include <string_view>
#include <vector>

class PickList;
class PictureBox;
class QLabel;

class CatalogueMirror
{
public:
    struct Controls
    {
        PickList *types = nullptr;
        PickList *sizes = nullptr;
        PictureBox *typePicture = nullptr;
        PictureBox *sizePicture = nullptr;
        std::array<QLabel *, 4> notes{};
        QLabel *result = nullptr;
    };

    // The lists hold what initial offers, with nothing selected.
    CatalogueMirror(const Controls &controls, const catalogue::CatalogueView &initial);

    // All of the view, after a step of the cascade.
    void show(const catalogue::CatalogueView &view);

    void showLists(const catalogue::CatalogueView &view);
    void showTypePicture(const catalogue::CatalogueView &view);
    void showSizePicture(const catalogue::CatalogueView &view);
    void showNotes(const catalogue::CatalogueView &view);
    void showResult(const catalogue::CatalogueView &view);

private:
    using Items = std::vector<std::string_view>;
    static void showList(PickList *list, const Items &items, Items &shown, int index);

    Controls m_controls;
    // What each list was last given, so that only a step that offers other
    // entries refills it and a list the user is working in keeps its state.
    Items m_typeItems;
    Items m_sizeItems;
};
