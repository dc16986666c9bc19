#include "address/cep_registro_dados.h"

#include "core/banco.h"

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

void alterarCep(Conexao &c, qint64 idCep, const CepRegistro &r) {
    c.executar(QStringLiteral("UPDATE ZTR_CEP SET IDtCEP = ?, CLG = ?, ENDERECO = ?, cBAIRRO = ?, SIT_REG = ? "
                              "WHERE IDcep = ?"),
               {numeroOuNulo(r.IDtCEP), numeroOuNulo(r.CLG), textoOuNulo(r.ENDERECO), numeroOuNulo(r.cBAIRRO),
                r.SIT_REG, idCep});
}

void apagarDetalhesCep(Conexao &c, qint64 idCep) {
    for (const char *tabela : {"ZTR_CEP_GDUSER", "ZTR_CEP_FAIXANR", "ZTR_CEP_LADO"})
        c.executar(QStringLiteral("DELETE FROM %1 WHERE IDCEP = ?").arg(QLatin1String(tabela)), {idCep});
}

void gravarCepLado(Conexao &c, qint64 idCep, const QString &idtCep, const QString &sitReg) {
    // Even side for kind 2, odd side for kind 3, as their frames say.
    c.executar(QStringLiteral("INSERT INTO ZTR_CEP_LADO (IDCEP, CEP_LADO, SIT_REG) VALUES (?, ?, ?)"),
               {idCep, idtCep == QLatin1String("2") ? QStringLiteral("P") : QStringLiteral("I"), sitReg});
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
    Transacao t(c);
    c.executar(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = ?"), {idCep});
    // Its detail rows go with it: a later code could otherwise be given
    // the same key and inherit them.
    apagarDetalhesCep(c, idCep);
    t.confirmar();
}

}  // namespace korv
