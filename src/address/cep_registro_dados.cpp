#include "address/cep_registro_dados.h"

#include "core/banco.h"
#include "core/transacao_repetida.h"

namespace korv {

namespace {

QVariant textoOuNulo(const QString &s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

QVariant numeroOuNulo(const QString &s) {
    bool ok = false;
    const qint64 n = s.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(QMetaType(QMetaType::LongLong));
}

}  // namespace

qint64 inserirCep(Conexao &c, const CepRegistro &r) {
    c.executar(QStringLiteral("INSERT INTO ZTR_CEP (IDtCEP, CEP, cBAIRRO, CLG, ENDERECO, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {numeroOuNulo(r.IDtCEP), r.CEP, numeroOuNulo(r.cBAIRRO), numeroOuNulo(r.CLG), textoOuNulo(r.ENDERECO),
                r.SIT_REG});
    // The key of this insert, from this connection.
    return c.ultimoIdDe(QStringLiteral("ZTR_CEP"));
}

CepCarregado carregarCepRegistro(Conexao &c, qint64 idCep) {
    CepCarregado l;
    const QStringList chave{QStringLiteral("IDcep")};
    l.cep = carregarLinha(c, QStringLiteral("ZTR_CEP"), chave, {idCep},
                          {QStringLiteral("IDtCEP"), QStringLiteral("CLG"), QStringLiteral("ENDERECO"),
                           QStringLiteral("cBAIRRO"), QStringLiteral("SIT_REG")});
    l.lado = carregarLinha(c, QStringLiteral("ZTR_CEP_LADO"), {QStringLiteral("IDCEP")}, {idCep},
                           {QStringLiteral("CEP_LADO"), QStringLiteral("SIT_REG")});
    l.faixa = carregarLinha(c, QStringLiteral("ZTR_CEP_FAIXANR"), {QStringLiteral("IDCEP")}, {idCep},
                            {QStringLiteral("NR_MAIORQMENORQ"), QStringLiteral("NR_MAIORQ"), QStringLiteral("NR_MENORQ"),
                             QStringLiteral("SIT_REG")});
    l.grandeUsuario = carregarLinha(c, QStringLiteral("ZTR_CEP_GDUSER"), {QStringLiteral("IDCEP")}, {idCep},
                                    {QStringLiteral("USUARIO"), QStringLiteral("NUMERO"), QStringLiteral("COMPLEMENTO"),
                                     QStringLiteral("CCE"), QStringLiteral("SIT_REG")});
    return l;
}

QMap<QString, QVariant> colunasCep(const CepRegistro &r) {
    return {{QStringLiteral("IDtCEP"), numeroOuNulo(r.IDtCEP)}, {QStringLiteral("CLG"), numeroOuNulo(r.CLG)},
            {QStringLiteral("ENDERECO"), textoOuNulo(r.ENDERECO)}, {QStringLiteral("cBAIRRO"), numeroOuNulo(r.cBAIRRO)},
            {QStringLiteral("SIT_REG"), r.SIT_REG}};
}

QMap<QString, QVariant> colunasCepLado(const QString &sitReg) {
    // The even side, as the frame of kind 2 says.
    return {{QStringLiteral("CEP_LADO"), QStringLiteral("P")}, {QStringLiteral("SIT_REG"), sitReg}};
}

QMap<QString, QVariant> colunasCepFaixa(const QString &nrInicial, const QString &nrFinal, const QString &sitReg) {
    return {{QStringLiteral("NR_MAIORQMENORQ"), numeroOuNulo(nrInicial)}, {QStringLiteral("NR_MAIORQ"), numeroOuNulo(nrInicial)},
            {QStringLiteral("NR_MENORQ"), numeroOuNulo(nrFinal)}, {QStringLiteral("SIT_REG"), sitReg}};
}

QMap<QString, QVariant> colunasCepGrandeUsuario(const QString &usuario, const QString &numero, const QString &complemento,
                                                const QString &cce, const QString &sitReg) {
    return {{QStringLiteral("USUARIO"), textoOuNulo(usuario)}, {QStringLiteral("NUMERO"), textoOuNulo(numero)},
            {QStringLiteral("COMPLEMENTO"), textoOuNulo(complemento)}, {QStringLiteral("CCE"), numeroOuNulo(cce)},
            {QStringLiteral("SIT_REG"), sitReg}};
}

namespace {

void inserirDetalhe(Conexao &c, const QString &tabela, qint64 idCep, const QMap<QString, QVariant> &colunas) {
    QStringList nomes{QStringLiteral("IDCEP")}, marcas{QStringLiteral("?")};
    QVariantList v{idCep};
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        nomes << it.key();
        marcas << QStringLiteral("?");
        v << it.value();
    }
    c.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(u", "), marcas.join(u", ")), v);
}

}  // namespace

void alterarCep(Conexao &c, const CepCarregado &lida, const CepRegistro &r, const QMap<QString, QVariant> &detalhe) {
    const qint64 idCep = lida.cep.valoresChave.value(0).toLongLong();
    const QMap<QString, QVariant> novos = colunasCep(r);
    // The kind decides which detail row the code keeps: unchanged here, it
    // must be what was loaded, or the detail would be another kind's.
    LinhaCarregada cep = lida.cep;
    const bool mesmoTipo = mesmoValor(cep.lido(QStringLiteral("IDtCEP")), novos.value(QStringLiteral("IDtCEP")));
    if (mesmoTipo) cep.conferidas << QStringLiteral("IDtCEP");
    // Every alteration checks the row, so that a code removed meanwhile refuses it.
    if (cep.vazia()) throw AlteracaoRecusada({});
    gravarAlteracao(c, cep, novos, {});
    if (c.escalar(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE IDcep = ?"), {idCep}).isNull())
        throw AlteracaoRecusada({});
    // The detail row each kind keeps: the even side (2), the number range
    // (6), the large user (5); the other kinds keep none.
    const auto detalheDoTipo = [&lida](const QString &k) -> const LinhaCarregada * {
        return k == QLatin1String("2")                            ? &lida.lado
               : k == QLatin1String("6")                          ? &lida.faixa
               : k == QLatin1String("5")                          ? &lida.grandeUsuario
                                                                  : nullptr;
    };
    const LinhaCarregada *linha = detalheDoTipo(r.IDtCEP);
    if (mesmoTipo) {
        // The kind kept: its own detail row is changed (or added when it was
        // missing), and the code's other side rows, delivered with the
        // reference data, stay as they are.
        if (linha && !linha->vazia())
            gravarAlteracao(c, *linha, detalhe);
        else if (linha)
            inserirDetalhe(c, linha->tabela, idCep, detalhe);
        return;
    }
    // A new kind: the old kind's own detail row goes and the new kind's row
    // is written again; the code's rows in the other side tables, delivered
    // with the reference data, stay as they are.
    const auto apagar = [&](const LinhaCarregada *l) {
        if (l) c.executar(QStringLiteral("DELETE FROM %1 WHERE IDCEP = ?").arg(l->tabela), {idCep});
    };
    const LinhaCarregada *antiga = detalheDoTipo(lida.cep.lido(QStringLiteral("IDtCEP")).toString());
    if (antiga != linha) apagar(antiga);
    apagar(linha);
    if (linha) inserirDetalhe(c, linha->tabela, idCep, detalhe);
}

void apagarDetalhesCep(Conexao &c, qint64 idCep) {
    for (const char *tabela : {"ZTR_CEP_GDUSER", "ZTR_CEP_FAIXANR", "ZTR_CEP_LADO"})
        c.executar(QStringLiteral("DELETE FROM %1 WHERE IDCEP = ?").arg(QLatin1String(tabela)), {idCep});
}

void gravarCepLado(Conexao &c, qint64 idCep, const QString &sitReg) {
    inserirDetalhe(c, QStringLiteral("ZTR_CEP_LADO"), idCep, colunasCepLado(sitReg));
}

void gravarCepFaixa(Conexao &c, qint64 idCep, const QString &nrInicial, const QString &nrFinal,
                    const QString &sitReg) {
    c.executar(QStringLiteral("INSERT INTO ZTR_CEP_FAIXANR (IDCEP, NR_MAIORQMENORQ, NR_MAIORQ, NR_MENORQ, "
                              "SIT_REG) VALUES (?, ?, ?, ?, ?)"),
               {idCep, numeroOuNulo(nrInicial), numeroOuNulo(nrInicial), numeroOuNulo(nrFinal), sitReg});
}

void gravarCepGrandeUsuario(Conexao &c, qint64 idCep, const QString &usuario, const QString &numero,
                            const QString &complemento, const QString &cce, const QString &sitReg) {
    c.executar(QStringLiteral("INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?)"),
               {idCep, textoOuNulo(usuario), textoOuNulo(numero), textoOuNulo(complemento), numeroOuNulo(cce),
                sitReg});
}

void excluirCep(Conexao &c, qint64 idCep) {
    emTransacao(c, [&] {
        c.executar(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = ?"), {idCep});
        // Its detail rows go with it: a later code could otherwise be given
        // the same key and inherit them.
        apagarDetalhesCep(c, idCep);
    });
}

}  // namespace korv
