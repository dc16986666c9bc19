#include "core/razao.h"

#include "core/banco.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/consulta.h"
#include "platform/dialogs.h"

#include <QComboBox>

namespace korv {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

struct TabelasTipo {
    const char *busca;   // name lookups
    const char *combo;   // combo filler
    const char *filial;  // name by key
};

// Index = entity type number. The partner-shareholders (7) and the
// authorised entities (12) are read, in every routine, from the tables
// their registers write.
const TabelasTipo TABELAS[] = {
    {nullptr, nullptr, nullptr},
    {"sis_rs_cliente", "sis_rs_cliente", "sis_rs_cliente"},
    {"sis_rs_cliente", "sis_rs_cliente", "sis_rs_cliente"},
    {"SIS_RS_FUNCIONARIO", "SIS_RS_FUNCIONARIO", "SIS_RS_FUNCIONARIO"},
    {"SIS_RS_FORNECEDOR", "SIS_RS_FORNECEDOR", "SIS_RS_FORNECEDOR"},
    {"SIS_RS_ORGAOPUBLICO", "sis_rs_orgaopublico", "SIS_RS_ORGAOPUBLICO"},
    {"SIS_RS_TRANSPORTADORA", "SIS_RS_TRANSPORTADORA", "SIS_RS_TRANSPORTADORA"},
    {"SIS_RS_SOCIO", "SIS_RS_SOCIO", "SIS_RS_SOCIO"},
    {"sis_rs_instituicao_financeira", "sis_rs_instituicao_financeira", "sis_rs_instituicao_financeira"},
    {"SIS_RS_ADMINISTRADORA", "SIS_RS_ADMINISTRADORA", "SIS_RS_ADMINISTRADORA"},
    {"SIS_RS_EMPRESA", "SIS_RS_EMPRESA", "SIS_RS_EMPRESA"},
    {"SIS_RS_CONTABILIDADE", "SIS_RS_CONTABILIDADE", "SIS_RS_CONTABILIDADE"},
    {"SIS_RS_RAZAOAUTO", "SIS_RS_RAZAOAUTO", "SIS_RS_RAZAOAUTO"},
    {"SIS_RS_CONVIDADO", "SIS_RS_CONVIDADO", "SIS_RS_CONVIDADO"},
    {"SIS_RS_AGENDA", "SIS_RS_AGENDA", "SIS_RS_AGENDA"},
    {"SIS_RS_CONDOMINIO", "SIS_RS_CONDOMINIO", "SIS_RS_CONDOMINIO"},
    {nullptr, "SIS_RS_ARMAZEM", "SIS_RS_ARMAZEM"},
    {nullptr, "SIS_RS_PSPUBLICO", "SIS_RS_PSPUBLICO"},
    {nullptr, "SIS_RS_CARTORIO", "SIS_RS_CARTORIO"},
    {nullptr, nullptr, "SIS_RS_IGREJA"},
    {nullptr, "SIS_RS_CONSUMIDOR", "SIS_RS_CONSUMIDOR"},
    {nullptr, nullptr, "SIS_RS_FUNDACAO"},
    {nullptr, nullptr, "SIS_RS_ONG"},
    {nullptr, nullptr, "SIS_RS_SEGURADORA"},
    {nullptr, "sis_rs_agimobiliario", "SIS_RS_AGIMOBILIARIO"},
    {nullptr, "SIS_RS_SINDICATO", "SIS_RS_SINDICATO"},
    {nullptr, "SIS_RS_PSSERVICO", nullptr},
    {nullptr, nullptr, nullptr},
};
constexpr int ULTIMO_TIPO = 27;

QString nomeTabela(const char *t) { return t ? QString::fromLatin1(t) : QString(); }

const TabelasTipo *tabelas(int idTipo) {
    if (idTipo < 1 || idTipo > ULTIMO_TIPO) return nullptr;
    return &TABELAS[idTipo];
}

// One of the three name lookups: the type number from its name, then the
// column of the first row of the type's table that carries the name.
qint32 buscarPorNome(const QString &tipoRazao, const QString &nome, const char *coluna) {
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE TIPO_RS = ?");
    Recordset rs(&c, TEXTO_SQL, {tipoRazao});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        MsgBox(QString::fromUtf8(MSG_TIPO_RAZAO_NAO_LOCALIZADO));
        return 0;
    }
    const int tipo = inteiro32(rs, QStringLiteral("IDtRS"));
    rs.Close();
    const QString tabela = tabelaRazaoBusca(tipo);
    qint32 r = 0;
    if (!tabela.isEmpty()) {
        // Companies are chosen by the trade name their combo shows.
        const QString colunaNome = tipo == 10 ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL");
        TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                        .arg(QLatin1String(coluna), tabela, colunaNome);
        rs.Open(&c, TEXTO_SQL, {nome});
        if (!rs.EOF_()) r = inteiro32(rs, QLatin1String(coluna));
        rs.Close();
    }
    FECHAR_CONEXAO();
    return r;
}

}  // namespace

QString tabelaRazaoBusca(int idTipo) {
    auto *t = tabelas(idTipo);
    return t ? nomeTabela(t->busca) : QString();
}
QString tabelaRazaoCombo(int idTipo) {
    auto *t = tabelas(idTipo);
    return t ? nomeTabela(t->combo) : QString();
}
QString tabelaRazaoFilial(int idTipo) {
    auto *t = tabelas(idTipo);
    return t ? nomeTabela(t->filial) : QString();
}

qint32 BUSCAR_CRS_RAZAO(const QString &tipo, const QString &nome) { return buscarPorNome(tipo, nome, "CRS"); }
qint32 BUSCAR_CRS_RAZAO(const QString &tipo, const QObject *controle) {
    return BUSCAR_CRS_RAZAO(tipo, textoControle(controle));
}
qint32 BUSCAR_CMZ_RAZAO(const QString &tipo, const QString &nome) { return buscarPorNome(tipo, nome, "CMZ"); }
qint32 BUSCAR_CMZ_RAZAO(const QString &tipo, const QObject *controle) {
    return BUSCAR_CMZ_RAZAO(tipo, textoControle(controle));
}
qint32 BUSCAR_IDCRS_RAZAO(const QString &tipo, const QString &nome) { return buscarPorNome(tipo, nome, "IDcRS"); }
qint32 BUSCAR_IDCRS_RAZAO(const QString &tipo, const QObject *controle) {
    return BUSCAR_IDCRS_RAZAO(tipo, textoControle(controle));
}

void CARREGAR_COMBO_RAZAO(QComboBox *combo, const QString &tipoRazao) {
    combo->clear();
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND TIPO_RS = ?");
    RS_DADOS.Open(&c, TEXTO_SQL, {tipoRazao});
    if (RS_DADOS.EOF_()) {
        RS_DADOS.Close();
        FECHAR_CONEXAO();
        MsgBox(QString::fromUtf8(MSG_TIPO_RAZAO_NAO_LOCALIZADO));
        return;
    }
    const int tipo = inteiro32(RS_DADOS, QStringLiteral("IDtRS"));
    RS_DADOS.Close();
    const QString tabela = tabelaRazaoCombo(tipo);
    const QString mostrada = tipo == 10 ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL");
    QStringList itens;
    bool algumaLinha = false;
    if (!tabela.isEmpty()) {
        QString filtro = QStringLiteral("SIT_REG = 'E' AND IDtRS = ?");
        if (tipo == 1 || tipo == 2 || tipo == 4 || tipo == 16) filtro += QStringLiteral(" AND IDcRS <> 4");
        if (tipo == 10) filtro += QStringLiteral(" AND EaSis = 'N'");
        TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY RAZAO_SOCIAL")
                        .arg(tipo == 20 ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("RAZAO_SOCIAL, FANTASIA"),
                             tabela, filtro);
        RS_COMBO.Open(&c, TEXTO_SQL, {tipo});
        for (; !RS_COMBO.EOF_(); RS_COMBO.MoveNext()) {
            algumaLinha = true;
            const QString v = RS_COMBO.texto(mostrada);
            if (!v.isEmpty()) itens << v;
        }
        RS_COMBO.Close();
    }
    FECHAR_CONEXAO();
    if (!algumaLinha) {
        MsgBox(QString::fromUtf8(MSG_NAO_LOCALIZADO));
        return;
    }
    combo->addItems(itens);
}

QString BUSCAR_RAZAO_FILIAL(qint32 idTipo, qint32 crs) {
    const QString naoAchado = QString::fromUtf8(RAZAO_NAO_LOCALIZADA);
    const QString tabela = tabelaRazaoFilial(idTipo);
    Conexao &c = banco(KORVANDE);
    QString r = naoAchado;
    if (!tabela.isEmpty()) {
        TEXTO_SQL = QStringLiteral("SELECT IDcRS, RAZAO_SOCIAL, NOME_FILIAL FROM %1 WHERE CRS = ?").arg(tabela);
        Recordset rs(&c, TEXTO_SQL, {crs});
        if (!rs.EOF_() && !rs.nulo(QStringLiteral("IDcRS"))) {
            const QString col = inteiro32(rs, QStringLiteral("IDcRS")) == 4 ? QStringLiteral("NOME_FILIAL")
                                                                           : QStringLiteral("RAZAO_SOCIAL");
            const QString v = rs.texto(col);
            if (!v.isEmpty()) r = v;
        }
        rs.Close();
    }
    FECHAR_CONEXAO();
    return r;
}

qint32 BUSCAR_SPS_CLIENTE(qint32 crs) {
    Conexao &c = banco(KORVANDE);
    TEXTO_SQL = QStringLiteral("SELECT SPS FROM sis_rs_cliente WHERE CRS = ? AND SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {crs});
    const qint32 r = rs.EOF_() ? 0 : inteiro32(rs, QStringLiteral("SPS"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QString CONFERIR_RAZAO_CRS(const QString &tipo, const QString &nome, qint32 crs) {
    static const struct {
        const char *tipo;
        const char *tabela;
    } MAPA[] = {
        {"CLIENTE", "sis_rs_cliente"},
        {"FORNECEDOR", "SIS_RS_FORNECEDOR"},
        {"FUNCIONARIO", "SIS_RS_FUNCIONARIO"},
        {"ARMAZEM", "SIS_RS_ARMAZEM"},
        {"PSSERVICO", "SIS_RS_PSSERVICO"},
    };
    QString tabela;
    for (const auto &m : MAPA)
        if (tipo == QLatin1String(m.tipo)) tabela = QLatin1String(m.tabela);
    Conexao &c = banco(KORVANDE);
    QString r = QStringLiteral("SIM");
    if (!tabela.isEmpty()) {
        TEXTO_SQL = QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE CRS = ? AND RAZAO_SOCIAL = ?").arg(tabela);
        Recordset rs(&c, TEXTO_SQL, {crs, nome});
        if (!rs.EOF_()) r = QStringLiteral("NÃO");
        rs.Close();
    }
    FECHAR_CONEXAO();
    return r;
}

}  // namespace korv
