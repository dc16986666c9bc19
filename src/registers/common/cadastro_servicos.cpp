#include "registers/common/cadastro_servicos.h"

#include "core/banco.h"
#include "platform/dialogs.h"

namespace korv::servicos {

namespace {

QString digitos(const QString &s) {
    QString d;
    for (QChar c : s)
        if (c.isDigit()) d += c;
    return d;
}

}  // namespace

QString BUSCAR_STATUS_CADASTRO_CLIENTE(qint16 sps) {
    switch (sps) {
    case 820: return QStringLiteral("ALEEEEEECADASTRO  NOVO");
    case 821: return QStringLiteral("AAALEEEECADASTRO  NOVO");
    case 822: return QStringLiteral("LEEEEEEERESTRIÇÃO FISCAL");
    case 823: return QStringLiteral("AAAAEEEECADASTRO FINANCEIRO");
    case 824:
    case 826: return QStringLiteral("AAAAAAAACADASTRO ATIVO");
    case 825: return QStringLiteral("AAAAAAEECADASTRO ATIVO");
    case 827:
    case 828:
    case 829:
    case 830: return QStringLiteral("AAAAAAAESEM ATIVIDADE");
    case 831: return QStringLiteral("AEEEEEEEDESATIVADO");
    case 832: return QStringLiteral("AEEEEEEEEXCLUIDO");
    default: return QStringLiteral("EEEEEEEE");
    }
}

bool VALIDAR_CNPJ(QString cnpj) {
    const QString d = digitos(cnpj);
    if (d.size() != 14) return false;
    auto dv = [&](int n) {
        static const int p1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        static const int p2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        int s = 0;
        for (int i = 0; i < n; ++i) s += d[i].digitValue() * (n == 12 ? p1[i] : p2[i]);
        const int r = s % 11;
        return r < 2 ? 0 : 11 - r;
    };
    return dv(12) == d[12].digitValue() && dv(13) == d[13].digitValue();
}

bool VALIDAR_CPF(QString cpf) {
    const QString d = digitos(cpf);
    if (d.size() != 11) return false;
    auto dv = [&](int n) {
        int s = 0;
        for (int i = 0; i < n; ++i) s += d[i].digitValue() * (n + 1 - i);
        const int r = (s * 10) % 11;
        return r == 10 ? 0 : r;
    };
    return dv(9) == d[9].digitValue() && dv(10) == d[10].digitValue();
}

bool VALIDAR_INSCRICAO_ESTADUAL(const QString &uf, QString ie, qint64 cmun) {
    Q_UNUSED(uf);
    Q_UNUSED(cmun);
    if (ie == QLatin1String("ISENTO")) return true;
    if (digitos(ie).isEmpty()) {
        MsgBox(QStringLiteral("A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE"));
        return false;
    }
    return true;
}

bool VALIDAR_EMAIL(const QString &email) {
    return email != QLatin1String("0000") && email.size() >= 6 && email.count(QLatin1Char('@')) == 1;
}

bool BUSCAR_CEP(const QString &cep) {
    Q_UNUSED(cep);
    return false;
}

}  // namespace korv::servicos
