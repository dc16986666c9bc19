#include "registers/common/cadastro_servicos.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "platform/dialogs.h"

#include <QComboBox>

namespace korv::servicos {

namespace {

Conexao &principal() { return banco(QStringLiteral("KORVANDE")); }

// Register table of an entity-type name (only names of the program).
QString tabelaDoTipo(const QString &tipo) {
    if (tipo == QLatin1String("CLIENTE") || tipo == QLatin1String("SUBCLIENTE")) return QStringLiteral("sis_rs_cliente");
    if (tipo == QLatin1String("FORNECEDOR")) return QStringLiteral("SIS_RS_FORNECEDOR");
    return {};
}

QString tabelaDoIdt(const QString &idt) {
    const int n = idt.toInt();
    if (n == 1 || n == 2) return QStringLiteral("sis_rs_cliente");
    if (n == 4) return QStringLiteral("SIS_RS_FORNECEDOR");
    return QStringLiteral("sis_rs_cliente");
}

bool tipoExiste(const QString &tipo) {
    return principal()
        .escalar(QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE TIPO_RS = ? AND SIT_REG = 'E'"), {tipo})
        .isValid();
}

QString digitos(const QString &s) {
    QString d;
    for (QChar c : s)
        if (c.isDigit()) d += c;
    return d;
}

qint64 campoDaRazao(const QString &tipo, const QString &nome, const QString &coluna) {
    if (!tipoExiste(tipo)) {
        MsgBox(QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"));
        return 0;
    }
    const QVariant v = principal().escalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE RAZAO_SOCIAL = ?").arg(coluna, tabelaDoTipo(tipo)), {nome});
    return v.isNull() ? 0 : v.toLongLong();
}

}  // namespace

qint64 BUSCAR_CODIGO(const QString &texto, const QString &tabela, const QString &chave, const QString &resultado) {
    Recordset rs(&principal(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(resultado, tabela, chave), {texto});
    if (rs.EOF_()) return 0;
    return rs.numero(resultado);
}

void CARREGAR_COMBO(QComboBox *c, const QString &tabela, const QString &coluna) {
    c->clear();
    Recordset rs(&principal(),
                 QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %1 IS NOT NULL ORDER BY %1").arg(coluna, tabela));
    for (; !rs.EOF_(); rs.MoveNext()) c->addItem(rs.texto(coluna));
}

void CARREGAR_COMBO_FILTRO(QComboBox *c, const QString &tabela, const QString &coluna, const QString &chave,
                           const QString &valorChave) {
    c->clear();
    Recordset rs(&principal(),
                 QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND %1 IS NOT NULL AND %3 = ? ORDER BY %1")
                     .arg(coluna, tabela, chave),
                 {valorChave.toLongLong()});
    for (; !rs.EOF_(); rs.MoveNext()) c->addItem(rs.texto(coluna));
}

void CARREGAR_COMBO_TODOS(QComboBox *c, const QString &tabela, const QString &coluna) {
    CARREGAR_COMBO(c, tabela, coluna);
    c->addItem(QStringLiteral("TODOS"));
    c->setCurrentText(QStringLiteral("TODOS"));
}

void CARREGAR_COMBO_RAZAO(QComboBox *c, const QString &tipo) {
    c->clear();
    if (!tipoExiste(tipo)) {
        MsgBox(QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"));
        return;
    }
    Recordset rs(&principal(),
                 QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE SIT_REG = 'E' AND (IDcRS IS NULL OR IDcRS <> 4) "
                                "AND RAZAO_SOCIAL IS NOT NULL ORDER BY RAZAO_SOCIAL")
                     .arg(tabelaDoTipo(tipo)));
    if (rs.EOF_()) {
        MsgBox(QString::fromUtf8(MSG_NAO_LOCALIZADO));
        return;
    }
    for (; !rs.EOF_(); rs.MoveNext()) c->addItem(rs.texto(QStringLiteral("RAZAO_SOCIAL")));
}

qint64 BUSCAR_CRS_RAZAO(const QString &tipo, const QString &nome) { return campoDaRazao(tipo, nome, QStringLiteral("CRS")); }
qint64 BUSCAR_CMZ_RAZAO(const QString &tipo, const QString &nome) { return campoDaRazao(tipo, nome, QStringLiteral("CMZ")); }
qint64 BUSCAR_IDCRS_RAZAO(const QString &tipo, const QString &nome) {
    return campoDaRazao(tipo, nome, QStringLiteral("IDcRS"));
}

qint64 BUSCAR_SPS_CLIENTE(qint64 crs) {
    const QVariant v =
        principal().escalar(QStringLiteral("SELECT SPS FROM sis_rs_cliente WHERE CRS = ? AND SIT_REG = 'E'"), {crs});
    return v.isNull() ? 0 : v.toLongLong();
}

QString BUSCAR_STATUS(const QString &tipo, qint16 sps) {
    if (tipo != QLatin1String("KORVANDE")) return {};
    return textoValor(principal().escalar(QStringLiteral("SELECT STATUS FROM ZTR_STATUS WHERE SPS = ?"), {sps}));
}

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

QString CONFERIR_RAZAO_CRS(const QString &registro, const QString &nome, qint64 crs) {
    QString tabela = QStringLiteral("sis_rs_cliente");
    if (registro == QLatin1String("FORNECEDOR")) tabela = QStringLiteral("SIS_RS_FORNECEDOR");
    const QVariant v = principal().escalar(
        QStringLiteral("SELECT CRS FROM %1 WHERE CRS = ? AND RAZAO_SOCIAL = ?").arg(tabela), {crs, nome});
    return v.isValid() ? QStringLiteral("NÃO") : QStringLiteral("SIM");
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

bool VERIFICAR_CNPJ_CPF_DUPLICADO(qint16 pse, qint64 crs, const QString &idtrs, qint16 idcrs, qint64 cmun,
                                  const QString &classe, const QString &documento, const QString &documento2,
                                  const QString &uf) {
    Q_UNUSED(idcrs);
    Q_UNUSED(cmun);
    Q_UNUSED(documento2);
    Q_UNUSED(uf);
    const QString coluna = classe == QLatin1String("PESSOA JURIDICA") ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    Recordset rs(&principal(),
                 QStringLiteral("SELECT CRS, RAZAO_SOCIAL FROM %1 WHERE %2 = ? ORDER BY CRS").arg(tabelaDoIdt(idtrs), coluna),
                 {documento});
    for (; !rs.EOF_(); rs.MoveNext()) {
        if (pse == 45 && rs.numero(QStringLiteral("CRS")) == crs) continue;
        MsgBox(QStringLiteral("ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS ") +
               rs.texto(QStringLiteral("CRS")) + QLatin1Char('-') + rs.texto(QStringLiteral("RAZAO_SOCIAL")));
        return false;
    }
    return true;
}

bool BUSCAR_CEP(const QString &cep) {
    Q_UNUSED(cep);
    return false;
}

}  // namespace korv::servicos
