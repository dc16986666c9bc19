/*
 * Checks typed documents, dates and e-mail addresses by asking the rules in `digitos` for a
 * verdict and turning most kinds of failure into a message box. The document checks first unmask
 * the caller's text in place. The date checks run the format rule first and look the year up in
 * the database only when it passed, so a refused date shows one message. The lookup uses the
 * shared connection and releases it before any message.
 */
#include "core/validar.h"

#include "core/banco.h"
#include "core/digitos.h"
#include "platform/dialogs.h"

namespace korv {

QString RETIRAR_MASCARA(const QString &texto) { return digitos::retirarMascara(texto); }

bool VALIDAR_CNPJ(QString &cnpj) {
    cnpj = digitos::retirarMascara(cnpj);
    return digitos::cnpjValido(cnpj);
}

bool VALIDAR_CPF(QString &cpf) {
    cpf = digitos::retirarMascara(cpf);
    return digitos::cpfValido(cpf);
}

bool VALIDAR_INSCRICAO_ESTADUAL(const QString &uf, QString &ie, qint64 cmun) {
    ie = digitos::retirarMascara(ie);
    const QString base = QStringLiteral("A INSCRIÇÃO ESTADUAL INFORMADA NÃO PASSOU PELO TESTE DE VALIDADE DO IE ");
    // `ie` is already unmasked here, so the rule sees the bare text and the caller keeps it on
    // each of the results below.
    switch (digitos::avaliarInscricaoEstadual(uf, ie, cmun)) {
    case digitos::FalhaIE::Nenhuma: return true;
    // Refused with no message box, so a caller cannot count on the user having been told.
    case digitos::FalhaIE::Silenciosa: return false;
    case digitos::FalhaIE::Generica: MsgBox(base, Botoes::Ok, Icone::Critico); return false;
    case digitos::FalhaIE::AL: MsgBox(base + QStringLiteral("-AL"), Botoes::Ok, Icone::Critico); return false;
    case digitos::FalhaIE::AP: MsgBox(base + QStringLiteral("-AP"), Botoes::Ok, Icone::Critico); return false;
    case digitos::FalhaIE::AM: MsgBox(base + QStringLiteral("-AM"), Botoes::Ok, Icone::Critico); return false;
    case digitos::FalhaIE::SP: MsgBox(base + QStringLiteral("-SP"), Botoes::Ok, Icone::Critico); return false;
    // This result shows its message and still returns true: the registration is accepted after the
    // notice.
    case digitos::FalhaIE::Quantidade: MsgBox(QStringLiteral("A QTDE DE DIGITOS INFORMADOS E DIFERENTE DO PADRAO")); return true;
    }
    // Reached only by a value with no case above, which counts as a refusal.
    return false;
}

namespace {

// Shows the message of a refused date; true when the text passed.
bool aceitar(digitos::FalhaData f) {
    // Each refusal breaks out to the single `return false` below, so a new kind of failure needs
    // only its message here.
    switch (f) {
    case digitos::FalhaData::Nenhuma: return true;
    case digitos::FalhaData::Dia: MsgBox(QStringLiteral("O DIA INFORMADO NÃO E VALIDO ")); break;
    case digitos::FalhaData::Mes: MsgBox(QStringLiteral("O MES INFORMADO NÃO E VALIDO ")); break;
    case digitos::FalhaData::DiaDoMes: MsgBox(QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA")); break;
    case digitos::FalhaData::Ano: MsgBox(QStringLiteral("O ANO INFORMADO NÃO E VALIDO ")); break;
    case digitos::FalhaData::AnoEmBranco: MsgBox(QStringLiteral("POR FAVOR INFORMAR O ANO")); break;
    }
    return false;
}

// The year must be listed in KORVANDE_ANOS; the shared connection is
// released before returning, on both results.
bool anoCadastrado(const QString &ano) {
    Conexao &c = banco(QStringLiteral("KORVANDE"));
    TEXTO_SQL = QStringLiteral("SELECT ANO FROM KORVANDE_ANOS WHERE ANO = ?");
    Recordset rs(&c, TEXTO_SQL, {ano});
    // Only the presence of a row matters; its content is not read.
    const bool achou = !rs.EOF_();
    rs.Close();
    FECHAR_CONEXAO();
    // Shown after the release, so the shared connection is not held while the message is on
    // screen.
    if (!achou) MsgBox(QStringLiteral("NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"));
    return achou;
}

}  // namespace

bool VALIDAR_DATA(const QString &data) {
    // The order of the two calls matters: the year is cut out only of a text that passed the
    // format rule. "31/12/2024" looks up "2024".
    return aceitar(digitos::conferirData(data)) && anoCadastrado(digitos::anoDaData(data).toString());
}

bool VALIDAR_MES_ANO(const QString &mesAno) {
    return aceitar(digitos::conferirMesAno(mesAno)) && anoCadastrado(digitos::anoDoMesAno(mesAno).toString());
}

bool VALIDAR_DIA_MES(const QString &diaMes) { return aceitar(digitos::conferirDiaMes(diaMes)); }

bool VALIDAR_ANO(const QString &ano) { return aceitar(digitos::conferirAno(ano)) && anoCadastrado(ano); }

bool VALIDAR_DIA_ANO(const QString &diaAno) {
    // The year stands at the same place in dd/yyyy as in mm/yyyy, so the month-year helper serves
    // here too.
    return aceitar(digitos::conferirDiaAno(diaAno)) && anoCadastrado(digitos::anoDoMesAno(diaAno).toString());
}

bool VALIDAR_PERIODO(const QString &inicio, const QString &fim) {
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA KORVANDE AO USUARIO");
    // The result names the part of the dates that is out of order, which picks the message.
    // Whether the years are listed is not checked here; that takes VALIDAR_DATA on each date.
    switch (digitos::conferirPeriodo(inicio, fim)) {
    case digitos::FalhaPeriodo::Nenhuma: return true;
    case digitos::FalhaPeriodo::Ano:
        MsgBox(QStringLiteral("O PERIODO INFORMADO ,NÃO E  VALIDO O ANO FINAL E MENOR QUE O INICIAL "), Botoes::Ok,
               Icone::Informacao, titulo);
        break;
    case digitos::FalhaPeriodo::Mes:
        MsgBox(QStringLiteral("O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES "
                              "INICIAL E MAIOR QUE O MES FINAL "),
               Botoes::Ok, Icone::Informacao, titulo);
        break;
    case digitos::FalhaPeriodo::Dia:
        MsgBox(QStringLiteral("O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL "), Botoes::Ok,
               Icone::Informacao, titulo);
        break;
    }
    return false;
}

// Shows no message, unlike the date checks; the caller has to tell the user.
bool VALIDAR_EMAIL(const QString &email) { return digitos::emailValido(email); }

}  // namespace korv
