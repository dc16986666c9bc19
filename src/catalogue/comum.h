#pragma once
// What the help screens share: placing in twips, the combo boxes that keep
// an empty text after a fill, the percentage format and the counting of
// processes by implementation status.
#include "catalogue/contagem_status.h"
#include "ui/kit.h"

#include <QComboBox>
#include <QLocale>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QVariant;

namespace korv::catalogo {

// Twips to pixels (15 twips to a pixel on a 96 dpi screen).
using kit::colocar;
using kit::px;

// Runs a combo filler and leaves the combo's text empty, as a list filled
// item by item leaves it.
void encher(QComboBox *c, const std::function<void()> &filler);

// A share as the pattern "###,##0.00" shows it under the station's regional
// settings (12.5 reads 12,50 under Brazilian settings).
QString percentual(double v);
// The station's regional number settings: the system's unless set (tests).
QLocale localeRegional();
void setLocaleRegional(std::optional<QLocale> l);
// A share of a total; a zero total shows zero.
QString percentual(qint64 parte, qint64 total);

// The legend of the implementation statuses, status 1 first.
extern const char *const LEGENDA_STATUS[11];
inline const char *const LEGENDA_SEM_STATUS = "SEM STATUS DO PROCESSO DEFINIDO";

}  // namespace korv::catalogo

namespace korv::catalogo {
// The grouping key of the process query's filters, which its printed lists print.
extern QString TEXTO_AUX;
}  // namespace korv::catalogo
