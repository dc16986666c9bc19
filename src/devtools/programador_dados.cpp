#include "devtools/programador_dados.h"

#include "core/banco.h"

#include <QDate>

namespace korv::devtools {

namespace {

struct TabelaModulos {
    const char *tabela;
    const char *codigo;
};

TabelaModulos tabelaDe(RegistroModulos r) {
    switch (r) {
    case RegistroModulos::Correcoes: return {"KORVANDE10_MODULO", "CMS"};
    case RegistroModulos::Formularios: return {"MODULO", "CODIGO_MODULO"};
    default: return {"korvande18_modulo", "CMS"};
    }
}

QString data(const QVariant &v) {
    if (v.isNull()) return QString();
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

QVariant seTiver(const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); }

const char *tabelaLista(ListaOS l) { return l == ListaOS::Deletados ? "OS_RELOSDELETADO" : "OS_RELOSREVERTIDO"; }

}  // namespace

QStringList nomesModulos(Conexao &c, RegistroModulos r) {
    const TabelaModulos t = tabelaDe(r);
    QStringList nomes;
    QSqlQuery q = c.executar(QStringLiteral("SELECT NOME_MODULO FROM %1").arg(QLatin1String(t.tabela)));
    while (q.next()) nomes << q.value(0).toString();
    return nomes;
}

std::optional<qint32> codigoModulo(Conexao &c, RegistroModulos r, const QString &nome) {
    const TabelaModulos t = tabelaDe(r);
    const QVariant v = c.escalar(QStringLiteral("SELECT %1 FROM %2 WHERE NOME_MODULO = ?")
                                     .arg(QLatin1String(t.codigo), QLatin1String(t.tabela)),
                                 {nome});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toInt();
}

QStringList formulariosCatalogo(Conexao &c, qint32 cms) {
    QStringList r;
    QSqlQuery q = c.executar(QStringLiteral("SELECT FORMULARIO FROM korvande18_formulario WHERE CMS = ?"), {cms});
    while (q.next()) r << q.value(0).toString();
    return r;
}

std::optional<qint32> formularioCatalogo(Conexao &c, const QString &nome) {
    const QVariant v = c.escalar(QStringLiteral("SELECT CFS FROM korvande18_formulario WHERE FORMULARIO = ?"), {nome});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toInt();
}

QStringList formulariosDoModulo(Conexao &c, qint32 cms) {
    QStringList r;
    QSqlQuery q = c.executar(QStringLiteral("SELECT FORMULARIO FROM KORVANDE10_FORMULARIO WHERE CMS = ?"), {cms});
    while (q.next()) r << q.value(0).toString();
    return r;
}

std::optional<qint32> numeroFormulario(Conexao &c, const QString &nome) {
    const QVariant v = c.escalar(QStringLiteral("SELECT CFS FROM KORVANDE10_FORMULARIO WHERE FORMULARIO = ?"), {nome});
    if (!v.isValid() || v.isNull()) return std::nullopt;
    return v.toInt();
}

qint32 incluirFormulario(Conexao &c, const QString &nome, const QVariant &codigoModulo) {
    // The module is a code of MODULO, kept in CODIGO_MODULO; CMS, by which
    // the correction entry lists a module's forms, holds a code of
    // KORVANDE10_MODULO and is not written here.
    c.executar(QStringLiteral("INSERT INTO KORVANDE10_FORMULARIO (FORMULARIO, CODIGO_MODULO) VALUES (?, ?)"),
               {nome, codigoModulo});
    return qint32(c.ultimoIdDe(QStringLiteral("KORVANDE10_FORMULARIO")));
}

bool alterarFormulario(Conexao &c, qint32 cfs, const QString &nome, const QVariant &codigoModulo) {
    if (!c.executar(QStringLiteral("SELECT CFS FROM KORVANDE10_FORMULARIO WHERE CFS = ?"), {cfs}).next())
        return false;
    c.executar(QStringLiteral("UPDATE KORVANDE10_FORMULARIO SET FORMULARIO = ?, CODIGO_MODULO = ? WHERE CFS = ?"),
               {nome, codigoModulo, cfs});
    return true;
}

QVector<LinhaCorrecao> listarCorrecoes(Conexao &c, const FiltroCorrecao &f) {
    QSqlQuery q;
    const QString colunas = QStringLiteral("FORMULARIO, CORRECAO, DT_IMPL, IMPLANTAR, NR_ERRO");
    switch (f.tipo) {
    case FiltroCorrecao::Todas: q = c.executar(QStringLiteral("SELECT %1 FROM KORVANDE_CORRECAO").arg(colunas)); break;
    case FiltroCorrecao::PorFormulario:
        q = c.executar(QStringLiteral("SELECT %1 FROM KORVANDE_ERRO_REPARAR WHERE CFS = ?").arg(colunas), {f.codigo});
        break;
    case FiltroCorrecao::PorModulo:
        q = c.executar(QStringLiteral("SELECT %1 FROM KORVANDE_ERRO_REPARAR WHERE CMS = ?").arg(colunas), {f.codigo});
        break;
    }
    QVector<LinhaCorrecao> r;
    while (q.next()) {
        LinhaCorrecao l;
        l.formulario = q.value(0).toString();
        l.temCorrecao = !q.value(1).isNull();
        l.correcao = q.value(1).toString();
        l.dtImpl = data(q.value(2));
        l.temImplantar = !q.value(3).isNull();
        l.implantar = q.value(3).toString();
        l.nrErro = q.value(4).isNull() ? QString() : q.value(4).toString();
        r << l;
    }
    return r;
}

qint32 incluirCorrecao(Conexao &c, const QString &formulario, const QString &implantar, const QVariant &codigoModulo,
                       const QString &dataIso) {
    c.executar(QStringLiteral("INSERT INTO KORVANDE_CORRECAO (DT_IMPL, CODIGO_MODULO, IMPLANTAR, FORMULARIO) "
                              "VALUES (?, ?, ?, ?)"),
               {dataIso, codigoModulo, implantar, formulario});
    return qint32(c.ultimoIdDe(QStringLiteral("KORVANDE_CORRECAO")));
}

bool alterarCorrecao(Conexao &c, qint32 nrErro, const QString &formulario, const QString &implantar,
                     const QVariant &codigoModulo, const QString &dataIso) {
    if (!c.executar(QStringLiteral("SELECT NR_ERRO FROM KORVANDE_CORRECAO WHERE NR_ERRO = ?"), {nrErro}).next())
        return false;
    c.executar(QStringLiteral("UPDATE KORVANDE_CORRECAO SET DT_IMPL = ?, CODIGO_MODULO = ?, IMPLANTAR = ?, "
                              "FORMULARIO = ? WHERE NR_ERRO = ?"),
               {dataIso, codigoModulo, implantar, formulario, nrErro});
    return true;
}

void excluirCorrecao(Conexao &c, qint32 nrErro) {
    c.executar(QStringLiteral("DELETE FROM KORVANDE_CORRECAO WHERE NR_ERRO = ?"), {nrErro});
}

qint32 incluirEntradaLog(Conexao &c, const EntradaLog &e) {
    c.executar(QStringLiteral("INSERT INTO KORVANDE10_RELTABBCODADOS (TABELA, DATA, DETALHES, DEL, RESUMO, ACÃO, MODO) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {e.tabela, e.dataIso, seTiver(e.detalhes), e.permiteDeletar ? QStringLiteral("S") : QStringLiteral("N"),
                seTiver(e.resumo), seTiver(e.acao), seTiver(e.modo)});
    return qint32(c.ultimoIdDe(QStringLiteral("KORVANDE10_RELTABBCODADOS")));
}

QVector<LinhaLog> listarLog(Conexao &c) {
    QSqlQuery q = c.executar(
        QStringLiteral("SELECT NR_CORRECAO, TABELA, DATA, ACÃO, MODO, RESUMO FROM KORVANDE10_RELTABBCODADOS"));
    QVector<LinhaLog> r;
    while (q.next()) {
        LinhaLog l;
        l.nr = q.value(0).toString();
        l.tabela = q.value(1).toString();
        l.temData = !q.value(2).isNull();
        l.data = data(q.value(2));
        l.acao = q.value(3).toString();
        l.temModo = !q.value(4).isNull();
        l.modo = q.value(4).toString();
        l.resumo = q.value(5).toString();
        r << l;
    }
    return r;
}

QStringList tabelasExistentes(Conexao &c) {
    QStringList r;
    QSqlQuery q = c.executar(QStringLiteral("SELECT TABELA FROM KORVANDE_RELTABBCODADOS ORDER BY TABELA"));
    while (q.next()) r << q.value(0).toString();
    return r;
}

VersaoBanco versaoBanco(Conexao &c) {
    VersaoBanco v;
    QSqlQuery q = c.executar(QStringLiteral("SELECT VERSAO_BD, DT_ATBD FROM KORVANDE_INFOSISTEMA"));
    if (q.next()) {
        v.existe = true;
        v.versao = q.value(0).toString();
        v.data = data(q.value(1));
    }
    return v;
}

QString formatarCtrlInterno(const QString &texto) {
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok || texto.trimmed().isEmpty() || n < 0) return texto;
    return QStringLiteral("P") + QString::number(n).rightJustified(6, QLatin1Char('0'));
}

bool naLista(Conexao &c, ListaOS l, const QString &partnumber, const QString &ctrl) {
    return c.escalar(QStringLiteral("SELECT 1 FROM %1 WHERE PARTNUMBER = ? AND CTRL_INTERNO = ?")
                         .arg(QLatin1String(tabelaLista(l))),
                     {partnumber, ctrl})
        .isValid();
}

std::optional<OrdemServico> buscarOrdem(Conexao &c, const QString &partnumber, const QString &ctrl) {
    QSqlQuery q = c.executar(
        QStringLiteral("SELECT NR_OS, CRS, NR_NFE FROM OS WHERE PARTNUMBER = ? AND CTRL_INTERNO = ?"), {partnumber, ctrl});
    if (!q.next()) return std::nullopt;
    return OrdemServico{q.value(0), q.value(1), q.value(2)};
}

void incluirNaLista(Conexao &c, ListaOS l, const QString &partnumber, const QString &ctrl, const OrdemServico &os) {
    c.executar(QStringLiteral("INSERT INTO %1 (NR_OS, PARTNUMBER, CTRL_INTERNO, CRS, NR_NFE, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, 'E')")
                   .arg(QLatin1String(tabelaLista(l))),
               {os.nrOs, partnumber, ctrl, os.crs, os.nrNfe});
}

QVector<LinhaOS> listarOS(Conexao &c, ListaOS l, const QString &partnumber) {
    QSqlQuery q = c.executar(QStringLiteral("SELECT NR_OS, PARTNUMBER, CTRL_INTERNO, NR_NFE FROM %1 "
                                            "WHERE PARTNUMBER = ? AND SIT_REG = 'E'")
                                 .arg(QLatin1String(tabelaLista(l))),
                             {partnumber});
    QVector<LinhaOS> r;
    while (q.next())
        r << LinhaOS{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                     q.value(3).isNull() ? QString() : q.value(3).toString()};
    return r;
}

QVector<LinhaClienteExemplo> pesquisarClientesExemplo(Conexao &c, const QString &inicioNome) {
    QVector<LinhaClienteExemplo> r;
    QSqlQuery q = c.executar(
        QStringLiteral("SELECT CodCliente, Telefone, Nome FROM CadCliente WHERE Nome LIKE ? ORDER BY Nome"),
        {inicioNome + QLatin1Char('%')});
    while (q.next()) r.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return r;
}

void incluirClienteExemplo(Conexao &c, const NovoClienteExemplo &n) {
    // The parameters' sizes, as the example declares them.
    const struct {
        const char *nome;
        const QString &valor;
        int tamanho;
    } textos[] = {{"Nome", n.Nome, 30},      {"Endereco", n.Endereco, 30}, {"Bairro", n.Bairro, 20},
                  {"Cidade", n.Cidade, 20},  {"Estado", n.Estado, 2},      {"Cep", n.Cep, 9},
                  {"Telefone", n.Telefone, 9}, {"Obs", n.Obs, 255}};
    QVariantList valores;
    for (const auto &t : textos) {
        if (t.valor.size() > t.tamanho)
            throw ErroBanco(QStringLiteral("%1: texto maior que %2 caracteres").arg(QLatin1String(t.nome)).arg(t.tamanho));
        valores << t.valor;
    }
    valores << QDate::currentDate();
    c.executar(QStringLiteral("INSERT INTO CadCliente (Nome, Endereco, Bairro, Cidade, Estado, Cep, Telefone, Obs, "
                              "DataCad) Values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               valores);
}

std::optional<QStringList> lerClienteExemplo(Conexao &c, qint32 codigo) {
    QSqlQuery q = c.executar(QStringLiteral("SELECT Nome, Endereco, Bairro, Cidade, Estado, Cep, Telefone, Obs "
                                            "From CadCliente Where CodCliente = ?"),
                             {codigo});
    if (!q.next()) return std::nullopt;
    QStringList r;
    for (int i = 0; i < 8; ++i) r << q.value(i).toString();
    return r;
}

QStringList bancosCentral(Conexao &c) {
    QStringList r;
    QSqlQuery q =
        c.executar(QStringLiteral("Select FANTASIA_BANCO FROM FINZTR_BANCO_CENTRAL order by FANTASIA_BANCO"));
    while (q.next()) r << q.value(0).toString();
    return r;
}

qint64 contarLinhasPedido(Conexao &c, const QVariant &nVDA) {
    return c.escalar(QStringLiteral("SELECT COUNT(*) FROM RELPEDIDO WHERE nVDA = ?"), {nVDA}).toLongLong();
}

QString enderecoWebInstalacao(Conexao &c) {
    return c.escalar(QStringLiteral("SELECT SITE FROM SIS_RS_EMPRESA WHERE CE = 1 AND SIT_REG = 'E'"))
        .toString()
        .trimmed();
}

}  // namespace korv::devtools
