// Access check, password rules and session-log lock.
#include "core/sessao_log.h"
#include "login_fixture.h"

using namespace korv;
using korv::teste::LoginTeste;

namespace {

// Calls the access check, the password rules and the session-log lock directly, without the login
// screen. Each test seeds users and rows through the fixture, calls a routine, then compares three
// results: the return value, the texts collected in dlg and the rows left in the tables. The texts
// pile up in dlg, so limpar comes before a call whose texts are compared. Inside a test the steps
// build on each other's rows, so their order matters.
class Acesso : public LoginTeste {};

TEST_P(Acesso, ModuloTestaSuaBandeiraComOTextoDoGrupo) {
    const qint32 cus = usuario("ana", "abc123");
    // The lower-case 's' is deliberate: module 7 is still refused below with the CTRLQP text, so a
    // flag grants access with a capital 'S' and not with any filled value.
    sql("UPDATE SISINI_ACESSO SET P_CTRLQP = 's', P_ESTQ = 'S' WHERE CUS = ?", {cus});
    const QString textoD = u" ACESSO NÃO PERMITIDO AO MODULO DEREC-VERIFIQUE O SEU MODELO DE ACESSO COM O "
                           u"SUPERVISOR DO SISTEMA"_s;
    const QString textoB = u" ACESSO NÃO PERMITIDO AO MODULO FISCAL-VERIFIQUE O SEU MODELO DE ACESSO COM O "
                           u"SUPERVISOR DO SISTEMA"_s;
    const QString textoC = u" ACESSO NÃO PERMITIDO AO MODULO CTRLQP-VERIFIQUE O SEU MODELO DE ACESSO COM O "
                           u"SUPERVISOR DO SISTEMA"_s;
    // An empty msg means no dialog at all. Modules 15 and 20 expect the same DEREC text, because
    // the text belongs to a group of modules and not to one number.
    struct Caso {
        qint16 modulo;
        bool entra;
        QString msg;
    } casos[] = {{2, true, {}}, {13, true, {}}, {14, true, {}}, {99, true, {}},
                 {3, false, textoB} /* P_FIN empty */, {7, false, textoC}, {15, false, textoD}, {20, false, textoD}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modulo);
        dlg->limpar();
        // Set anew on each pass because the call trims it in place: " abc123 " comes back as
        // "abc123" even when the module is refused.
        QString senha = " abc123 ";
        EXPECT_EQ(VALIDAR_ACESSO("ana", senha, c.modulo), c.entra ? cus : 0);
        EXPECT_EQ(senha, "abc123");
        EXPECT_EQ(dlg->textos(), c.msg.isEmpty() ? QStringList{} : QStringList{c.msg});
    }
    // Three outcomes must stay apart: the stored level (1, the fixture's default), 99 for a user
    // without an access row, and 0 for a row whose level is NULL.
    EXPECT_EQ(BUSCAR_NIVEL_SENHA(cus), 1);
    EXPECT_EQ(BUSCAR_NIVEL_SENHA(cus + 1000), 99);
    sql("UPDATE SISINI_ACESSO SET NA_SHA = NULL WHERE CUS = ?", {cus});
    EXPECT_EQ(BUSCAR_NIVEL_SENHA(cus), 0);
}

TEST_P(Acesso, RegrasDaSenha) {
    const qint32 ana = usuario("ana", "abc123");
    const qint32 beto = usuario("beto", "xyz789", "BETO");
    const qint32 func = usuario("func", "xyz789", "FUNC");
    // Turns func into an employee with cRS 40. beto has no such link, which is why level 2 passes
    // for func and fails for beto.
    sql("UPDATE SIS_SRS_USUARIO SET IDtRS = 3, cRS = 40 WHERE CUS = ?", {func});
    sql("INSERT INTO SIS_SRS_USUARIO (NOME, SIT_REG) VALUES ('X', 'E')");
    const qint32 semAcesso = qint32(db().ultimoId());
    const QString estaSenha = u"ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA"_s;
    const QString jaExiste = "ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO";
    const QString naoFunc = u"ESTE USUARIO NÃO PODE ASSUMIR O NIVEL DE ACESSO FUNCIONAL,POIS O MESMO NÃO SE TRATA DE "
                            u"UM FUNCIONARIO DA EMPRESA"_s;
    const QString trivial = u"NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE COMBINAR LETRAS "
                            u"COM NUMEROS"_s;
    // Code 2030 shows the lengths: "abc" passes, "ab" fails, and so does the user name "an". Under
    // 2033 ana's current password is refused, yet "ABC123" counts as a different one, while user
    // names clash regardless of case. Code 2031 skips the length rules ("A" passes) and looks at
    // the level instead. The trivial-password rule holds for 2031 and even for the unknown 9999.
    struct Caso {
        qint16 pse;
        const char *senha, *usuario;
        qint32 cus;
        qint16 nivel;
        QString msg;  // empty: accepted
    } casos[] = {
        {2030, "abc", "ana", ana, 3, {}},
        {2030, "ab", "ana", ana, 3, "SENHA INVALIDA"},
        {2030, "abcd", "an", ana, 3, "USUARIO INVALIDO"},
        {2033, "abc123", "ana", ana, 3, estaSenha},
        {2033, "abc123", "ANA", ana, 3, estaSenha},
        {2033, "ABC123", "ana", ana, 3, {}},
        {2032, "nova99", "BETO", ana, 3, jaExiste},
        {2030, "nova99", "beto", 0, 3, jaExiste},
        {2033, "1234", "ana", ana, 3, trivial},
        {2031, "A", "A", ana, 0, {}},
        {2031, "A", "A", semAcesso, 0,
         "ESTE USUARIO NAO POSSUI CADASTRO DE SENHA,POR FAVOR PROVIDENCIE O CADASTRO DA SENHA PARA DEPOIS "
         "ATUALIZAR AS PERMISSOES "},
        {2031, "A", "A", beto, 2, naoFunc},
        {2031, "A", "A", beto, 3, naoFunc},
        {2031, "A", "A", func, 2, {}},
        {2031, "A", "A", func, 3, u"ESTE USUARIO NÃO POSSUI CADASTRO DE SUPERVISOR"_s},
        {2031, "A", "A", func, 4, u"ESTE USUARIO NÃO POSSUI CADASTRO DE GESTOR"_s},
        {2031, "0000", "A", func, 5, trivial},
        {9999, "1111", "x", 0, 0, trivial},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.pse) + " " + c.senha + " " + c.usuario + " " + std::to_string(c.nivel));
        dlg->limpar();
        QString s = QString::fromLatin1(c.senha);
        EXPECT_EQ(VALIDAR_SENHA_USUARIO(c.pse, s, QString::fromLatin1(c.usuario), c.cus, c.nivel), c.msg.isEmpty());
        EXPECT_EQ(dlg->textos(), c.msg.isEmpty() ? QStringList{} : QStringList{c.msg});
    }
    // Supervisors are found by the employee's cRS, so a row for 40 turns the level 3 case refused
    // above into an accepted one.
    sql("INSERT INTO SIS_SRS_SUPERVISOR (cRS, SIT_REG) VALUES (40, 'E')");
    QString s = "A";
    EXPECT_TRUE(VALIDAR_SENHA_USUARIO(2031, s, "A", func, 3));
}

TEST_P(Acesso, TravaDeSessaoFechaAsOutrasLinhasDoUsuario) {
    const qint32 cus = usuario("ana", "abc123", "ANA");
    // The arguments come as user, computer, module, kind, but the columns want the module before
    // the computer, so the binding list swaps the two.
    auto abrir = [&](qint32 u, const char *pc, int cms, const char *tipo) {
        sql("INSERT INTO KORVANDE_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (?, ?, ?, ?, 'E')",
            {u, cms, pc, tipo});
    };
    abrir(cus, "PC-A", 1, "KORVANDE");
    abrir(cus, "PC-B", 2, "KORVANDE");
    abrir(cus, "PC-B", 1, "FISCAL");
    abrir(cus + 50, "PC-B", 1, "KORVANDE");
    // None of ana's rows has this kind, computer and module together, so she passes and her three
    // rows are closed, the FISCAL one included. The other user's row does match all three and
    // still does not block.
    EXPECT_TRUE(VERIFICAR_BLOQUEIO_LOG("KORVANDE", cus, "PC-B", 1));
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'E'", {cus}), 0);
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'E'", {cus + 50}), 1);

    // A feature lock of another user blocks with the kind's text.
    abrir(cus + 50, "PC-C", 1, "FISCAL");
    dlg->limpar();
    EXPECT_FALSE(VERIFICAR_BLOQUEIO_LOG("FISCAL", cus, "PC-C", 1));
    ASSERT_EQ(dlg->textos().size(), 1);
    EXPECT_TRUE(dlg->textos()[0].startsWith(u"POR MOTIVO DE SEGURANÇA SEU ACESSO A NOTA FISCAL FOI BLOQUEADO"_s));
    // No user was ever registered under cus + 50, so the name part of the text falls back to NÃO
    // IDENTIFICADO.
    EXPECT_TRUE(dlg->textos()[0].endsWith(u"NÃO IDENTIFICADO >>> LOGADO NO COMPUTADOR->>>>> PC-C >>>>> AGUARDE O "
                                          u"USUARIO DESCONECTAR PARA PROSSEGUIR"_s));

    // The panel's session row: each start-up adds its own, as two logins of
    // one user at the same moment both do.
    const qint64 nr = GRAVAR_KORVANDE_LOG(QString::number(cus), "1", "PC-B");
    EXPECT_GT(nr, 0);
    // The return value is the key of the new row, so a second call must give a higher one instead
    // of finding the first row again.
    EXPECT_GT(GRAVAR_KORVANDE_LOG(QString::number(cus), "1", "PC-B"), nr);
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'E' AND TIPO_LOG = 'KORVANDE'", {cus}), 2);
    // An empty user code is stored as NULL, not as 0 or as an empty text.
    GRAVAR_KORVANDE_LOG(QString(), "1", "PC-B");
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS IS NULL AND SIT_REG = 'E'"), 1);

    // The session close takes the user's session rows on every computer and
    // module, stamped, and leaves his feature locks and other users' rows.
    abrir(cus, "PC-A", 2, "KORVANDE");
    abrir(cus, "PC-C", 1, "XML");
    FECHAR_KORVANDE_LOG("KORVANDE", cus);
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND TIPO_LOG = 'KORVANDE' AND SIT_REG = 'E'", {cus}), 0);
    // Counts closed rows that lack a date or a time, so zero means both stamps were written.
    EXPECT_EQ(contar("KORVANDE_LOG",
                     "CUS = ? AND TIPO_LOG = 'KORVANDE' AND SIT_REG = 'F' AND (DT_FECHA IS NULL OR HR_FECHA IS NULL)",
                     {cus}),
              0);
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND TIPO_LOG = 'XML' AND SIT_REG = 'E'", {cus}), 1);
    EXPECT_EQ(contar("KORVANDE_LOG", "CUS = ? AND SIT_REG = 'E'", {cus + 50}), 2);
}

}  // namespace

KORV_NOS_DOIS_MOTORES(Acesso);
