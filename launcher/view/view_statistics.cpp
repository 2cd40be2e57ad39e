// The statistics and the history of the current slot.

#include <cstdio>

#include "history_list.h"
#include "slot_chosen.h"
#include "stat_field.h"
#include "tovi_view.h"

namespace tovi {
namespace {
QString Text(const std::string& ascii) { return QString::fromLatin1(ascii.c_str()); }
}  // namespace

void CToviView::ShowStatistics() {
    if (!g_slotChosen || !m_editThis) return;
    const GameSlot& slot = m_pDoc->CurrentSlot();
    int n = slot.m_nPlayCount;
    if (slot.IsRegistered() && n > 0) {
        m_editThis->setText(Text(m_pDoc->FormatPlayTime(n)));
        m_editTotal->setText(Text(m_pDoc->FormatTotalTime(n)));
        m_editAvr->setText(Text(m_pDoc->FormatAverageTime(n)));
        m_editCount->setText(Text(m_pDoc->FormatPlayCount()));
    } else {
        for (CStatField* field : {m_editThis, m_editTotal, m_editAvr})
            field->setText(QStringLiteral("***:**:**"));
        m_editCount->setText(QStringLiteral("***"));
    }
}

void CToviView::ShowHistory() {
    if (!g_slotChosen || !m_histList) return;
    int n = m_pDoc->CurrentSlot().m_nPlayCount;
    QList<QStringList> rows;
    rows.reserve(n > 0 ? n : 0);
    for (int i = 0; i < n; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%3d", i + 1);
        rows.append({QString::fromLatin1(number), Text(m_pDoc->FormatStartStamp(i + 1)),
                     Text(m_pDoc->FormatPlayTime(i + 1))});
    }
    m_histList->SetRows(rows);
}

}  // namespace tovi
