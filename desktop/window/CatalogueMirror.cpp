/*
 * Copies the catalogue view into the window's controls, one way only. show() runs the part-by-part
 * methods, which callers can also use alone when only one part of the view has changed. The lists
 * are compared with what they were last given, while the pictures and texts are set again on each
 * call.
 */
#include "window/CatalogueMirror.h"

#include "window/AutoSize.h"
#include "window/BoxPictures.h"
#include "window/widgets/PickList.h"
#include "window/widgets/PictureBox.h"

#include <QLabel>

CatalogueMirror::CatalogueMirror(const Controls &controls, const catalogue::CatalogueView &initial)
    : m_controls(controls)
{
    showLists(initial);
}

void CatalogueMirror::show(const catalogue::CatalogueView &view)
{
    showLists(view);
    showResult(view);
    showTypePicture(view);
    showSizePicture(view);
    showNotes(view);
}

// A selection set here raises no change.
void CatalogueMirror::showList(PickList *list, const Items &items, Items &shown, int index)
{
    // Both copies start empty, so the constructor's call fills a list that has entries. The items
    // are string views, so the text behind them must outlive the stored copy for this comparison.
    if (items != shown) {
        list->clear();
        for (std::string_view item : items)
            list->addItem(QString::fromUtf8(item));
        shown = items;
    }
    // Set even when the entries are unchanged, because the selection can move on its own; -1 means
    // none.
    list->setCurrentIndex(index);
}

void CatalogueMirror::showLists(const catalogue::CatalogueView &view)
{
    showList(m_controls.types, view.typeItems, m_typeItems, view.typeIndex);
    showList(m_controls.sizes, view.sizeItems, m_sizeItems, view.sizeIndex);
}

void CatalogueMirror::showTypePicture(const catalogue::CatalogueView &view)
{
    PictureBox *box = m_controls.typePicture;
    if (const auto *ref = std::get_if<catalogue::PictureRef>(&view.typePicture))
        putListPicture(box, *ref);
    else if (std::holds_alternative<catalogue::NoImage>(view.typePicture))
        putHolderPicture(box, "noimage");
    else
        box->clear();
}

void CatalogueMirror::showSizePicture(const catalogue::CatalogueView &view)
{
    // Every size step builds the drawing afresh on white, opaque.
    PictureBox *box = m_controls.sizePicture;
    box->setTransparent(false);
    box->clear();
    if (const auto *ref = std::get_if<catalogue::PictureRef>(&view.sizePicture))
        putListPicture(box, *ref);
    else if (std::holds_alternative<catalogue::NoImage>(view.sizePicture))
        putHolderPicture(box, "noimage");
}

void CatalogueMirror::showNotes(const catalogue::CatalogueView &view)
{
    // Only the first note is resized to its text; the others keep the size of their boxes.
    setAutoSizedText(m_controls.notes[0], QString::fromUtf8(view.notes[0]));
    for (std::size_t i = 1; i < view.notes.size(); ++i)
        m_controls.notes[i]->setText(QString::fromUtf8(view.notes[i]));
}

void CatalogueMirror::showResult(const catalogue::CatalogueView &view)
{
    m_controls.result->setText(QString::fromUtf8(view.resultText));
}
