#pragma once
// The shared lookups and validators that the registers call. Each routine
// here stands in until the shared one of the core is wired in its place;
// the registers call them only through this header.
#include <QString>

class QComboBox;

namespace korv::servicos {

// Result column of the first row of `tabela` whose `chave` equals the text; 0 when none.
qint64 BUSCAR_CODIGO(const QString &texto, const QString &tabela, const QString &chave, const QString &resultado);
// Empties the combo and adds the non-null values of `coluna` of the active rows, in order.
void CARREGAR_COMBO(QComboBox *c, const QString &tabela, const QString &coluna);
void CARREGAR_COMBO_FILTRO(QComboBox *c, const QString &tabela, const QString &coluna, const QString &chave,
                           const QString &valorChave);
void CARREGAR_COMBO_TODOS(QComboBox *c, const QString &tabela, const QString &coluna);
void CARREGAR_COMBO_RAZAO(QComboBox *c, const QString &tipo);
qint64 BUSCAR_CRS_RAZAO(const QString &tipo, const QString &nome);
qint64 BUSCAR_CMZ_RAZAO(const QString &tipo, const QString &nome);
qint64 BUSCAR_IDCRS_RAZAO(const QString &tipo, const QString &nome);
qint64 BUSCAR_SPS_CLIENTE(qint64 crs);
QString BUSCAR_STATUS(const QString &tipo, qint16 sps);
QString BUSCAR_STATUS_CADASTRO_CLIENTE(qint16 sps);
QString CONFERIR_RAZAO_CRS(const QString &registro, const QString &nome, qint64 crs);

bool VALIDAR_CNPJ(QString cnpj);
bool VALIDAR_CPF(QString cpf);
bool VALIDAR_INSCRICAO_ESTADUAL(const QString &uf, QString ie, qint64 cmun);
bool VALIDAR_EMAIL(const QString &email);
bool VERIFICAR_CNPJ_CPF_DUPLICADO(qint16 pse, qint64 crs, const QString &idtrs, qint16 idcrs, qint64 cmun,
                                  const QString &classe, const QString &documento, const QString &documento2,
                                  const QString &uf);
bool BUSCAR_CEP(const QString &cep);

}  // namespace korv::servicos
