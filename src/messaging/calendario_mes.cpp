#include "messaging/calendario_mes.h"

#include <QDate>

namespace korv {

const QStringList &nomesMeses() {
    static const QStringList m = {QStringLiteral("JAMEIRO"),  QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
                                  QStringLiteral("ABRIL"),    QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
                                  QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
                                  QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
    return m;
}

int mesDoNome(const QString &nome) { return nomesMeses().indexOf(nome) + 1; }

// The years offered run ten either side of the session's year: a list fixed
// to a few past years would leave the calendar without the current one.
QStringList anosCalendario(const QString &dataSistema) {
    int ano = dataSistema.size() >= 10 ? dataSistema.mid(6, 4).toInt() : 0;
    if (ano <= 0) ano = QDate::currentDate().year();
    QStringList r;
    for (int a = ano - 10; a <= ano + 10; ++a) r << QString::number(a);
    return r;
}

FolhaMes folhaDoMes(int mes, int ano) {
    FolhaMes f{};
    const QDate primeiro(ano, mes, 1);
    if (!primeiro.isValid()) return f;
    const int inicio = primeiro.dayOfWeek() - 1;  // 0 Monday
    for (int d = 1; d <= primeiro.daysInMonth(); ++d) {
        const int pos = inicio + d - 1;
        const int linha = (pos / 7) % 5;
        f[linha][pos % 7] = d;
    }
    return f;
}

}  // namespace korv
