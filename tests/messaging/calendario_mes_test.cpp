// The month sheet of the calendar.
#include "messaging/calendario_mes.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace korv;

namespace {

TEST(CalendarioMes, FolhaDoMes) {
    // December 2026 begins on a Tuesday.
    FolhaMes f = folhaDoMes(12, 2026);
    EXPECT_EQ(f[0][0], 0);
    EXPECT_EQ(f[0][1], 1);
    EXPECT_EQ(f[0][6], 6);
    EXPECT_EQ(f[4][3], 31);
    // February 2021: exactly four weeks from a Monday.
    f = folhaDoMes(2, 2021);
    EXPECT_EQ(f[0][0], 1);
    EXPECT_EQ(f[3][6], 28);
    EXPECT_EQ(f[4][0], 0);
    // May 2021 spans six weeks (Saturday the 1st): the 31st folds into row 0.
    f = folhaDoMes(5, 2021);
    EXPECT_EQ(f[0][5], 1);
    EXPECT_EQ(f[4][6], 30);
    EXPECT_EQ(f[0][0], 31);
    // Every day appears once.
    for (int mes = 1; mes <= 12; ++mes) {
        int soma = 0;
        for (const auto &l : folhaDoMes(mes, 2024))
            for (int d : l) soma += d;
        const int n = QDate(2024, mes, 1).daysInMonth();
        EXPECT_EQ(soma, n * (n + 1) / 2) << mes;
    }
    EXPECT_EQ(folhaDoMes(13, 2024)[0][0], 0);
}

TEST(CalendarioMes, MesesEAnos) {
    EXPECT_EQ(mesDoNome("JAMEIRO"), 1);
    EXPECT_EQ(mesDoNome("DEZEMBRO"), 12);
    EXPECT_EQ(mesDoNome("JANEIRO"), 0);
    const QStringList anos = anosCalendario("05/03/2021");
    EXPECT_EQ(anos.first(), "2011");
    EXPECT_EQ(anos.last(), "2031");
}

}  // namespace
