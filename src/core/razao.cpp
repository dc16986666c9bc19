#include "core/razao.h"

#include "core/banco.h"
#include "core/entidades.h"
#include "core/nomes_razao.h"
#include "core/catalogo.h"
#include "core/combos.h"
#include "core/consulta.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace korv {

namespace {

const QString KORVANDE = QStringLiteral("KORVANDE");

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
        const QString colunaNome = entidade(tipo)->colunaNome;
        TEXTO_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                        .arg(QLatin1String(coluna), tabela, colunaNome) +
                    vivasPrimeiro(c, tabela);
        rs.Open(&c, TEXTO_SQL, {nome});
        if (!rs.EOF_()) r = inteiro32(rs, QLatin1String(coluna));
        rs.Close();
    }
    FECHAR_CONEXAO();
    return r;
}

// The same column of the row of the key `crs` in the type's table.
qint32 buscarPorChave(const QString &tipoRazao, qint64 crs, const char *coluna) {
    Conexao &c = banco(KORVANDE);
    Recordset rs(&c, QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE TIPO_RS = ?"), {tipoRazao});
    const int tipo = rs.EOF_() ? 0 : inteiro32(rs, QStringLiteral("IDtRS"));
    rs.Close();
    const QString tabela = tabelaRazaoBusca(tipo);
    qint32 r = 0;
    if (!tabela.isEmpty()) {
        rs.Open(&c, QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(coluna), tabela), {crs});
        if (!rs.EOF_()) r = inteiro32(rs, QLatin1String(coluna));
        rs.Close();
    }
    FECHAR_CONEXAO();
    return r;
}

}  // namespace

PrincipalEscolhido BUSCAR_RAZAO_ESCOLHIDA(const QString &tipoRazao, const QComboBox *combo) {
    const QVariant chave = codigoDaEscolha(combo);
    if (!chave.isValid()) {
        const QString nome = combo->currentText();
        return {BUSCAR_CRS_RAZAO(tipoRazao, nome), BUSCAR_CMZ_RAZAO(tipoRazao, nome), BUSCAR_IDCRS_RAZAO(tipoRazao, nome)};
    }
    const qint64 crs = chave.toLongLong();
    return {qint32(crs), buscarPorChave(tipoRazao, crs, "CMZ"), buscarPorChave(tipoRazao, crs, "IDcRS")};
}

// The table of a type, when the registry offers it to that kind of lookup.
QString tabelaRazaoBusca(int idTipo) {
    const EntidadeTipo *e = entidade(idTipo);
    return e && e->busca ? e->tabela : QString();
}
QString tabelaRazaoCombo(int idTipo) {
    const EntidadeTipo *e = entidade(idTipo);
    return e && e->combo ? e->tabela : QString();
}
QString tabelaRazaoFilial(int idTipo) {
    const EntidadeTipo *e = entidade(idTipo);
    return e && e->filial ? e->tabela : QString();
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
    // A typing box loses its text with its list, whatever is found next: a
    // name typed or shown for an earlier record would otherwise be looked up
    // as this one's.
    {
        const QSignalBlocker calado(combo);
        semEscolha(combo);
    }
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
    bool algumaLinha = false;
    if (!tabela.isEmpty()) {
        QString filtro = QStringLiteral("SIT_REG = 'E' AND IDtRS = ?");
        if (tipo == 1 || tipo == 2 || tipo == 4 || tipo == 16) filtro += QStringLiteral(" AND IDcRS <> 4");
        if (tipo == 10) filtro += QStringLiteral(" AND EaSis = 'N'");
        // The names are read as the list shows them (a register may hold
        // a million): the count and the first page now.
        // As every filler, it picks no name: the box stays empty until the
        // user chooses one.
        const QSignalBlocker calado(combo);
        algumaLinha = encherComNomesRazao(combo, {tabela, mostrada, filtro, tipo});
        semEscolha(combo);
    }
    FECHAR_CONEXAO();
    if (!algumaLinha) MsgBox(QString::fromUtf8(MSG_NAO_LOCALIZADO));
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
    TEXTO_SQL = QStringLiteral("SELECT SPS FROM SIS_RS_CLIENTE WHERE CRS = ? AND SIT_REG = 'E'");
    Recordset rs(&c, TEXTO_SQL, {crs});
    const qint32 r = rs.EOF_() ? 0 : inteiro32(rs, QStringLiteral("SPS"));
    rs.Close();
    FECHAR_CONEXAO();
    return r;
}

QString CONFERIR_RAZAO_CRS(const QString &tipo, const QString &nome, qint32 crs) {
    // The register names this check knows, and their entity types. Any other
    // word (the warehouse's "ARMAZEM", the service provider's "PSSERVICO")
    // answers "SIM", so those registers always run the document check.
    static const struct {
        const char *tipo;
        int idtRS;
    } MAPA[] = {{"CLIENTE", 1}, {"FORNECEDOR", 4}, {"FUNCIONARIO", 3}};
    QString tabela;
    for (const auto &m : MAPA)
        if (tipo == QLatin1String(m.tipo)) tabela = tabelaDaEntidade(m.idtRS);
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
