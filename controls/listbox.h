// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/controlhost.h"

#include <QListWidget>

#include <vector>

// A list box that is not sorted. In a multiple-selection list a click
// toggles the one item clicked, as Space does the item with the focus; the
// keys that move only move the focus. Only the user's changes of the selection
// are reported; the program's own changes raise nothing. A change that an
// assistive tool makes is the user's too: reported once, after the tool's
// request is done; refused while the list is disabled, and in a
// single-selection list when it would leave nothing chosen. Taking the
// focus, the list tells assistive technology that its current item has it,
// so that the item chosen is said, not only the list.
class ListBox : public QListWidget, public ControlLink {
    Q_OBJECT
public:
    ListBox(ControlHost *host, int id, bool multipleSelection, QWidget *parent);
    ~ListBox() override;

    int AddString(const QString &text);
    void ResetContent();
    // Makes `texts` the list's items. Where the list already has as many
    // items their texts are replaced in place and the selection is kept, for
    // the caller to replace; otherwise the list is emptied and refilled.
    void ReplaceContent(const QStringList &texts);
    // The items as a screen reader says them, item by item; where the
    // selection means more than a highlight, a selected item is said in
    // `selectedForm` and any other in `unselectedForm`, their %1 the item
    // ("%1, included", "%1, left out").
    void SetSpokenTexts(const QStringList &spoken, const QString &selectedForm = {},
                        const QString &unselectedForm = {});
    // What a screen reader says of item `row`; null where the list gives no
    // spoken text and the item's own text is said.
    QString SpokenText(int row) const;
    int GetCount() const;
    // The selected item of a single-selection list, or -1.
    int GetCurSel() const;
    // Selects the first item whose text begins with `prefix` (ignoring case),
    // searching from the top; answers its index or -1.
    int SelectString(const QString &prefix);
    QString GetText(int index) const;
    int GetTextLen(int index) const;
    // Sets one item's selection state; -1 on a bad index.
    int SetSel(bool select, int index);
    // The selected rows, in order; valid until the selection changes.
    const std::vector<int> &GetSelItems() const;
    // Selects exactly the given items, as one change of the selection.
    void SetSelection(const std::vector<int> &rows);
    int GetSelCount() const;
    // The first item whose whole text equals `text` ignoring case, or -1.
    int FindStringExact(const QString &text) const;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void AnnounceCurrentItem();
    void OnSelectionChanged();
    void ReportToolChange();
    void RestoreAccepted();
    // Takes the selection as it stands as the accepted one, its rows known.
    void Accept();
    void AnnounceSpokenTexts();

    bool m_multiple = false;
    bool m_programChange = false; // set while the program itself changes the list
    bool m_reported = false;      // set when the current user action was reported
    bool m_userInput = false;     // set while the mouse or the keyboard acts on the list
    bool m_toolChangePending = false;
    QItemSelection m_accepted;    // the selection as the program last knew it
    QStringList m_spoken;
    QString m_selectedForm;
    QString m_unselectedForm;
    mutable std::vector<int> m_selectedRows; // GetSelItems, while m_selectedKnown
    mutable bool m_selectedKnown = false;
};
