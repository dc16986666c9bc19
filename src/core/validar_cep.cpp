#include "core/validar_cep.h"

#include "core/banco.h"
#include "core/digitos.h"
#include "core/globais.h"
#include "platform/dialogs.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace korv {

namespace {
const QString KORVANDE = QStringLiteral("KORVANDE");
const QString CEP_VAZIO = QStringLiteral("_____-___");
}  // namespace

bool VALIDAR_CEP_CADASTRO(qint16 pse, qint16 idtcep, qint32 cmun, qint32 cbairro, qint16 clg, const QString &cep,
                          const QString &endereco) {
    Q_UNUSED(cmun);
    // A code whose suffix is not three digits cannot be judged: refused, nothing read.
    if (!digitos::cepCompleto(cep)) {
        MsgBox(QStringLiteral("O SUFIXO DO CEP INFORMADO NÃO E VALIDO"));
        return false;
    }
    const int sufixo = cep.mid(6, 3).toInt();

    Conexao &c = banco(KORVANDE);
    Recordset rs;
    if (idtcep == 4 || idtcep == 5) {
        TEXTO_SQL = QStringLiteral(
            "SELECT IDcep FROM ZTR_CEP WHERE CEP = ? AND SIT_REG = 'E' AND cBAIRRO = ? AND CLG = ? AND ENDERECO = ?");
        rs.Open(&c, TEXTO_SQL, {cep, cbairro, clg, endereco});
    } else {
        TEXTO_SQL = QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = ? AND SIT_REG = 'E'");
        rs.Open(&c, TEXTO_SQL, {cep});
    }
    if (!rs.EOF_() && pse == 16) {
        const QString id = rs.texto(QStringLiteral("IDcep"));
        rs.Close();
        FECHAR_CONEXAO();
        MsgBox(QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE "
                              "MANUTENÇAO >> IDCEP ") +
               id);
        FLAG_CONSISTE = QStringLiteral("VER");
        return false;
    }
    rs.Close();
    FECHAR_CONEXAO();
    if ((idtcep == 1 && sufixo > 900) || (idtcep == 5 && sufixo < 900)) {
        MsgBox(QStringLiteral("O SUFIXO DO CEP INFORMADO NÃO E VALIDO"));
        return false;
    }
    return true;
}

bool VERIFICAR_CEP_EXISTENTE(const QString &cep, qint16 pse) {
    Conexao &c = banco(KORVANDE);
    Recordset rs;
    if (cep == CEP_VAZIO) {
        FECHAR_CONEXAO();
        return true;
    }
    TEXTO_SQL = QStringLiteral("SELECT CEP, IDtCEP, SIT_REG FROM ZTR_CEP WHERE CEP = ? AND SIT_REG = 'E'");
    rs.Open(&c, TEXTO_SQL, {cep});
    if (rs.EOF_()) {
        rs.Close();
        FECHAR_CONEXAO();
        if (pse == 17 || pse == 18) {
            MsgBox(QStringLiteral("O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE O NUMERO "
                                  "DIGITADO ESTA CORRETO."));
            return false;
        }
        return true;
    }
    const QVariant tipo = rs.Fields(QStringLiteral("IDtCEP"));
    rs.Close();
    FECHAR_CONEXAO();
    if (pse == 16 && !tipo.isNull() && tipo.toInt() == 1) {
        MsgBox(QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO - HOMOLOGADO PELO USUARIO DO SISTEMA - POR FAVOR "
                              "VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO"));
        return false;
    }
    return true;
}

bool VERIFICAR_EXCLUSAO_CEP(qint32 idcep) {
    Conexao &c = banco(KORVANDE);
    // Every table whose rows keep an address by its IDcep, the postal-code
    // tables themselves aside: the registers' main, delivery, billing and
    // pickup addresses alike. The first one found is named.
    QStringList tabelas = c.db().tables(QSql::Tables);
    std::sort(tabelas.begin(), tabelas.end(),
              [](const QString &x, const QString &y) { return x.compare(y, Qt::CaseInsensitive) < 0; });
    auto temColuna = [&](const QString &t, const char *col) {
        return c.db().record(t).indexOf(QLatin1String(col)) >= 0;
    };
    auto existe = [&](const QString &t) {
        return std::any_of(tabelas.begin(), tabelas.end(),
                           [&](const QString &x) { return x.compare(t, Qt::CaseInsensitive) == 0; });
    };
    for (const QString &t : std::as_const(tabelas)) {
        if (t.startsWith(QLatin1String("ZTR_CEP"), Qt::CaseInsensitive) || !temColuna(t, "IDcep")) continue;
        const bool temNome = temColuna(t, "RAZAO_SOCIAL");
        const bool temCrs = temColuna(t, "CRS");
        const QString coluna = temNome ? QStringLiteral("RAZAO_SOCIAL") : temCrs ? QStringLiteral("CRS") : QStringLiteral("1");
        QSqlQuery q = c.executar(QStringLiteral("SELECT %1 FROM %2 WHERE IDcep = ?").arg(coluna, t), {idcep});
        if (!q.next()) continue;
        QString nome;
        if (temNome) {
            nome = q.value(0).toString();
        } else {
            // An address row of a register (delivery, billing ...): the
            // register's name from its own table when there is one.
            // The register's table as the catalogue spells it (the address
            // tables' names may differ from it in letter case).
            QString dono = t.left(t.lastIndexOf(QLatin1Char('_')));
            for (const QString &x : std::as_const(tabelas))
                if (x.compare(dono, Qt::CaseInsensitive) == 0) dono = x;
            if (temCrs && !dono.isEmpty() && existe(dono) && temColuna(dono, "RAZAO_SOCIAL") && temColuna(dono, "CRS"))
                nome = c.escalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE CRS = ?").arg(dono), {q.value(0)})
                           .toString();
            if (nome.isEmpty()) nome = t.toUpper();
        }
        FECHAR_CONEXAO();
        MsgBox(QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO EM "
                              "CADASTRADO DE RAZAO SOCIAL-> ") +
               nome);
        return false;
    }
    Recordset rs;
    TEXTO_SQL = QStringLiteral("SELECT SIT_REG FROM ZTR_CEP WHERE IDcep = ?");
    rs.Open(&c, TEXTO_SQL, {idcep});
    const bool homologado = !rs.EOF_() && rs.texto(QStringLiteral("SIT_REG")) == QLatin1String("H");
    rs.Close();
    FECHAR_CONEXAO();
    if (homologado) {
        MsgBox(QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS TRATA SE DE CEP HOMOLOGADO PELO SISTEMA "
                              ",CEP PERTENCENTE AO BANCO DE DADOS KORVANDE ,NÃO PERMITE A EXCLUSÃO"));
        return false;
    }
    return true;
}

}  // namespace korv
