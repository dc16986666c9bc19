#pragma once
// What the installation wizard records: the first supervisor and employee,
// the firm, the general settings row, the parameters row and the
// installation record, and their removal when the run is abandoned.
#include <QString>

#include <optional>

namespace korv {

// The settings database's own company table. It has the name of the company
// register's table, and with the settings in the main physical database it
// is that table: the firm the wizard records is the register's head office.
inline const char *const TABELA_EMPRESA_CONFDRU = "SIS_RS_EMPRESA";

// The company code that marks the installation's own company row.
constexpr int CE_INSTALACAO = 1;

// The supervisor's user code and employee row.
struct SupervisorGravado {
    qint32 cus = 0;
    qint64 funcionario = 0;
};
// Records the first supervisor (user, access row with every right, employee
// 1) in one transaction, taking turns with other stations that run the
// wizard; nothing when the installation already has users.
std::optional<SupervisorGravado> gravarSupervisor(const QString &nome, const QString &hash, const QString &hoje,
                                                  const QString &agora);

// The firm's company data, as typed.
struct EmpresaInstalacao {
    QString nome, fantasia, endereco, numero, complemento, cidade, uf, fone, fax, email, site, mensagem, cnpj, ie,
        ccm, sac, hrat, local;
};
// Adds the installation's company row when it has none (the firm's name then
// becomes the settings' EMPRESA); returns its key, 0 when one was there.
qint64 gravarEmpresa(const EmpresaInstalacao &e);
// Loads the installation's company row into the firm's company data that
// report headers carry (DADOS_EMPRESA); a null column leaves its field
// empty, and without the row every field is empty.
void lerDadosEmpresa();

// The general settings row of the installation, noted for the chain's undo;
// returns its key.
qint64 gravarConfiguracaoInstalacao(const QString &supervisor, const QString &pais, const QString &moeda,
                                    const QString &sigla, const QString &idioma, const QString &codArea);
// Loads the firm, supervisor and regional settings of the general settings
// row of that key (the one the wizard just wrote) into the global settings
// record: a row an earlier installation or another firm left is never read.
void lerConfiguracaoInstalacao(qint64 id);
// The parameters row of the firm, noted for the chain's undo.
void gravarParametrosInstalacao(const QString &empresa);
// The registered firm, the installation record, the general settings rows'
// installation code, the security row and the module's version row; the
// installation options are read from the global record.
void gravarInfoSistema(const QString &empresa, const QString &supervisor, const QString &nomePais,
                       const QString &nomeMoeda, const QString &nomeIdioma, qint32 cus);

// The state of a city (the first found); nothing for an unknown city.
std::optional<QString> ufDaCidade(const QString &cidade);

// Removes what an abandoned run recorded (0: nothing of that kind).
void desfazerInstalacao(qint32 cus, qint64 funcionario, qint64 empresa);

}  // namespace korv
