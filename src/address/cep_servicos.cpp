#include "address/cep_servicos.h"

#include "core/banco.h"
#include "core/cep_nacional.h"
#include "core/globais.h"
#include "platform/dialogs.h"

#include <QSqlRecord>
#include <algorithm>

namespace korv::cep {

namespace {

Conexao &principal() { return banco(QStringLiteral("KORVANDE")); }

// The three digits after the hyphen; -1 when they are not three digits.
int sufixo(const QString &cep) {
    const int h = cep.indexOf(QLatin1Char('-'));
    if (h < 0) return -1;
    const QString s = cep.mid(h + 1);
    if (s.size() != 3) return -1;
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok ? n : -1;
}

std::function<bool(const QString &)> &importador() {
    static std::function<bool(const QString &)> f;
    return f;
}

}  // namespace

bool validarCepCadastro(qint32 pse, qint32 idtCep, qint64 cMun, qint64 cBairro, qint32 clg, const QString &cep,
                        const QString &endereco) {
    Q_UNUSED(cMun);
    Conexao &c = principal();
    QString sql = QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE SIT_REG = 'E' AND CEP = ?");
    QVariantList v{cep};
    if (idtCep == 4 || idtCep == 5) {
        sql += QStringLiteral(" AND cBAIRRO = ? AND CLG = ? AND ENDERECO = ?");
        v << cBairro << clg << endereco;
    }
    const QVariant id = c.escalar(sql + QStringLiteral(" ORDER BY IDcep"), v);
    if (id.isValid() && pse == PSE_INCLUIR) {
        MsgBox(QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE "
                              "MANUTENÇAO >> IDCEP ") +
               id.toString());
        FLAG_CONSISTE = QStringLiteral("VER");
        return false;
    }
    const int s = sufixo(cep);
    const bool foraDaFaixa = s < 0 || (idtCep == 1 && s > 900) || (idtCep == 5 && s < 900);
    if (foraDaFaixa) {
        MsgBox(QStringLiteral("O SUFIXO DO CEP INFORMADO NÃO E VALIDO"));
        return false;
    }
    return true;
}

bool verificarCepExistente(const QString &cep, qint32 pse) {
    if (cep == QLatin1String("_____-___")) return true;
    Conexao &c = principal();
    QSqlQuery q = c.executar(
        QStringLiteral("SELECT IDtCEP FROM ZTR_CEP WHERE CEP = ? AND SIT_REG = 'E' ORDER BY IDcep"), {cep});
    if (!q.next()) {
        if (pse == PSE_CONSULTAR || pse == PSE_MANUTENCAO) {
            MsgBox(QStringLiteral("O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE O NUMERO "
                                  "DIGITADO ESTA CORRETO."));
            return false;
        }
        return true;
    }
    if (pse == PSE_INCLUIR && q.value(0).toInt() == 1) {
        MsgBox(QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO - HOMOLOGADO PELO USUARIO DO SISTEMA - POR FAVOR "
                              "VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO"));
        return false;
    }
    return true;
}

bool verificarExclusaoCep(qint64 idCep) {
    Conexao &c = principal();
    // Every table of the database whose rows keep an address by its IDcep,
    // the postal-code tables themselves aside: the registers' main,
    // delivery, billing and pickup addresses alike.
    QStringList tabelas = c.db().tables(QSql::Tables);
    std::sort(tabelas.begin(), tabelas.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    auto temColuna = [&](const QString &t, const char *col) { return c.db().record(t).indexOf(QLatin1String(col)) >= 0; };
    auto existe = [&](const QString &t) {
        return std::any_of(tabelas.begin(), tabelas.end(),
                           [&](const QString &x) { return x.compare(t, Qt::CaseInsensitive) == 0; });
    };
    for (const QString &t : std::as_const(tabelas)) {
        if (t.startsWith(QLatin1String("ZTR_CEP"), Qt::CaseInsensitive) || !temColuna(t, "IDcep")) continue;
        const bool temNome = temColuna(t, "RAZAO_SOCIAL");
        const bool temCrs = temColuna(t, "CRS");
        const QString colunas = temNome ? QStringLiteral("RAZAO_SOCIAL") : temCrs ? QStringLiteral("CRS") : QStringLiteral("1");
        QSqlQuery q = c.executar(QStringLiteral("SELECT %1 FROM %2 WHERE IDcep = ?").arg(colunas, t), {idCep});
        if (!q.next()) continue;
        QString nome;
        if (temNome) {
            nome = q.value(0).toString();
        } else {
            // An address row of a register (delivery, billing ...): the
            // register's name from its own table when there is one.
            const QString dono = t.left(t.lastIndexOf(QLatin1Char('_')));
            if (temCrs && !dono.isEmpty() && existe(dono) && temColuna(dono, "RAZAO_SOCIAL") && temColuna(dono, "CRS")) {
                const QVariant n = c.escalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE CRS = ?").arg(dono),
                                             {q.value(0)});
                nome = n.toString();
            }
            if (nome.isEmpty()) nome = t.toUpper();
        }
        MsgBox(QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO EM CADASTRADO "
                              "DE RAZAO SOCIAL-> ") +
               nome);
        return false;
    }
    const QVariant sit = c.escalar(QStringLiteral("SELECT SIT_REG FROM ZTR_CEP WHERE IDcep = ?"), {idCep});
    if (sit.toString() == QLatin1String("H")) {
        MsgBox(QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS TRATA SE DE CEP HOMOLOGADO PELO SISTEMA ,CEP "
                              "PERTENCENTE AO BANCO DE DADOS KORVANDE ,NÃO PERMITE A EXCLUSÃO"));
        return false;
    }
    return true;
}

bool importarCep(const QString &cep) {
    if (importador()) return importador()(cep);
    return BUSCAR_CEP(cep);
}

void definirImportadorCep(std::function<bool(const QString &)> f) { importador() = std::move(f); }

}  // namespace korv::cep
